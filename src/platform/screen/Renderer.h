#pragma once

#include "platform/graphics/MaskedStretch.h"
#include "platform/screen/TextureCache.h"

namespace platform {

/// Draws a frame's commands as textured quads, touching as few pixels as it can: without a graphics card,
/// they are what a frame costs.
class Renderer {
 public:
  /// `visible` is the part of the stage that fills the window.
  Renderer(Gpu& gpu, rt::Rasteriser& rasteriser, const rt::Rect& visible);

  void draw(const rt::DrawList& list);

  TextureCache& textures() { return textures_; }
  const rt::Rect& output() const { return output_; }
  /// From the stage to pixels.
  const rt::Matrix& view() const { return view_; }

 private:
  /// Where drawing goes.
  struct Target {
    Texture layer;
    rt::Rect clip;
    std::size_t layersTaken = 0;
  };
  /// A picture, or a masked stretch, that will show.
  struct Step {
    Commands commands;
    rt::Rect reach;  ///< the pixels it may touch
    rt::Rect hides;  ///< the pixels it makes opaque
    Sprite sprite;
    Quad quad;
  };

  std::vector<Step> plan(Commands commands, const rt::Rect& clip);
  void place(Step& step);
  /// Over `ground`, if there is one.
  void draw(Commands commands, const Target& target, std::optional<Quad> ground = {});
  void drawPicture(const Step& step);
  void drawMasked(const Step& step, const Target& target);
  void drawWithoutGpu(const Step& step);
  Target drawOnLayer(Commands commands, const rt::Rect& clip, std::size_t index);

  Gpu& gpu_;
  rt::Rasteriser& rasteriser_;
  rt::Rect output_;
  rt::Matrix view_;
  TextureCache textures_;
  std::vector<Texture> layers_;
};

}  // namespace platform
