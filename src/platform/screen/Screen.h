#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "platform/screen/Renderer.h"
#include "runtime/core/Signal.h"

namespace rt {
class Runtime;
}

struct SDL_Surface;
struct SDL_Window;

namespace platform {

/// An SDL window that shows draw lists.
class Screen {
 public:
  /// Draws the list unless the window shows it already, and says whether it did.
  bool show(const rt::DrawList& list);
  /// For `Runtime::picturesWanted`.
  void prepare(const std::vector<rt::PictureUse>& uses);
  /// For `Runtime::picturesComing`.
  void expect(const std::vector<rt::PictureUse>& uses) { renderer_->sprites().expect(uses); }
  /// For `Runtime::picturesRelisted`.
  void relist(const std::vector<rt::PictureUse>& uses) { renderer_->sprites().relist(uses); }
  /// Listens to all three.
  std::vector<rt::Subscription> follow(rt::Runtime& runtime);
  std::size_t spriteCount() { return renderer_->sprites().size(); }
  /// From the coordinates of SDL's events, which on a dense display are not pixels.
  rt::Point toStage(int x, int y) const;
  /// Whether that point lies on the stage rather than on a bar beside it.
  bool shows(int x, int y) const;

 protected:
  using WindowPtr = std::shared_ptr<SDL_Window>;

  /// `visible` is the part of the stage that fills the window.
  Screen(WindowPtr window, rt::Rasteriser& rasteriser, const rt::Rect& visible);
  ~Screen() = default;

  /// The window has lost its picture; `show` will draw whatever it is given, and all of it.
  void invalidate() {
    shown_.reset();
    renderer_->invalidate();
  }

  WindowPtr window_;
  std::optional<Renderer> renderer_;

 private:
  rt::Point toPixels(int x, int y) const;
  /// The window's pixels, with the renderer fitted to them.
  SDL_Surface& surface();

  rt::Rasteriser& rasteriser_;
  rt::Rect visible_;
  std::optional<rt::DrawList> shown_;
  const void* pixels_ = nullptr;  ///< the window surface's, which SDL may make anew
  std::jthread tracing_;
};

/// Starts SDL's video with that driver, or with the desktop's own, and keeps it going while the window lives.
/// `size` is asked once the displays are known.
std::shared_ptr<SDL_Window> openWindow(const char* driver, const std::function<rt::Point()>& size);

}  // namespace platform
