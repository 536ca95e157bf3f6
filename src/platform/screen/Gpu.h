#pragma once

#include <array>
#include <memory>

#include "platform/screen/Folding.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace platform {

struct Texture {
  std::shared_ptr<SDL_Texture> texels;
  Fold across, down;

  explicit operator bool() const { return texels != nullptr; }
  SDL_Texture* get() const { return texels.get(); }
  std::size_t bytes() const { return texels ? std::size_t{4} * across.kept() * down.kept() : 0; }
};

enum class Blend {
  Replace,
  Over,
  Add,
  Subtract,
  Cut,  ///< keeps what is there as far as the source is opaque
};

/// A box of one colour, or of a texture times that colour.
struct Quad {
  rt::Rect box;
  rt::Matrix matrix;  ///< to pixels
  Texture texture;
  std::array<float, 3> color{1, 1, 1};
  float alpha = 1;
  Blend blend = Blend::Over;
  bool smooth = false;  ///< the texels do not lie on the pixels
};

/// The few things asked of SDL's renderer. Its textures must die before it.
class Gpu {
 public:
  Gpu(SDL_Window& window, bool waitForDisplay);

  /// SDL found no OpenGL. Then there are no layers, and only `Replace` and `Over`.
  bool isSoftware() const { return software_; }
  int largestTextureSide() const { return largestTextureSide_; }
  /// The window, in true pixels.
  rt::Rect output() const;

  Texture upload(const FoldedImage& folded);
  /// Something as large as the window to draw on.
  Texture makeLayer();

  /// Draws on that layer from now on, or without one on the window, and only inside `clip`.
  void aim(const Texture& layer, const rt::Rect& clip);
  void draw(const Quad& quad);
  /// Waits for all that was drawn.
  rt::Image read(const rt::Rect& area);
  void present();
  /// Draws once in every way, spoiling a corner of the window: the first of each compiles a shader.
  void warmUp();

 private:
  Texture makeTexture(int access, int width, int height);

  std::shared_ptr<SDL_Renderer> renderer_;
  bool software_ = false;
  int largestTextureSide_ = 8192;
};

}  // namespace platform
