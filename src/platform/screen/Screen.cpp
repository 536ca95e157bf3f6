#include "platform/screen/Screen.h"

#include <SDL.h>

#include <stdexcept>
#include <utility>

#include "platform/Sdl.h"
#include "runtime/Runtime.h"

namespace platform {

Screen::Screen(WindowPtr window, rt::Rasteriser& rasteriser, const rt::Rect& visible)
    : window_(std::move(window)), rasteriser_(rasteriser), visible_(visible) {
  surface();
}

bool Screen::show(const rt::DrawList& list) {
  const SDL_Surface& target = surface();
  if (shown_ == list && !renderer_->sprites().canImprove()) return false;
  const PixelView frame = renderer_->draw(list);
  std::vector<SDL_Rect> rects;
  for (const rt::Rect& box : renderer_->changed().boxes()) {
    const SDL_Rect& rect = rects.emplace_back(static_cast<int>(box.x), static_cast<int>(box.y),
                                              static_cast<int>(box.width), static_cast<int>(box.height));
    if (frame.pixels == target.pixels) continue;
    SDL_ConvertPixels(rect.w, rect.h, SDL_PIXELFORMAT_RGB888, frame.row(rect.y) + rect.x, frame.stride * 4,
                      target.format->format,
                      static_cast<std::uint8_t*>(target.pixels) + rect.y * target.pitch +
                          rect.x * target.format->BytesPerPixel,
                      target.pitch);
  }
  if (!rects.empty())
    SDL_UpdateWindowSurfaceRects(window_.get(), rects.data(), static_cast<int>(rects.size()));
  shown_ = list;
  return true;
}

void Screen::prepare(const std::vector<rt::PictureUse>& uses) {
  tracing_ = {};
  renderer_->sprites().prepare(uses);
  // While the curtain opens, so that the first touch of a drawing does not have to.
  tracing_ = std::jthread([uses](const std::stop_token& stop) {
    for (const rt::PictureUse& use : uses) {
      if (stop.stop_requested()) return;
      if (std::holds_alternative<rt::Svg>(use.picture->source())) use.picture->traceSilhouette();
    }
  });
}

std::vector<rt::Subscription> Screen::follow(rt::Runtime& runtime) {
  std::vector<rt::Subscription> following;
  following.push_back(runtime.picturesWanted.listen([this](const auto& uses) { prepare(uses); }));
  following.push_back(runtime.picturesComing.listen([this](const auto& uses) { expect(uses); }));
  following.push_back(runtime.picturesRelisted.listen([this](const auto& uses) { relist(uses); }));
  return following;
}

rt::Point Screen::toStage(int x, int y) const { return renderer_->view().inverted().map(toPixels(x, y)); }

bool Screen::shows(int x, int y) const { return renderer_->picture().contains(toPixels(x, y)); }

rt::Point Screen::toPixels(int x, int y) const {
  int width = 0;
  SDL_GetWindowSize(window_.get(), &width, nullptr);
  const double density = renderer_->output().width / width;
  return {x * density, y * density};
}

SDL_Surface& Screen::surface() {
  SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
  if (!surface) throwSdlError("cannot draw in the window");
  // It changes when the window is moved to a display of another density.
  if (const rt::Rect output(0, 0, surface->w, surface->h); !renderer_ || renderer_->output() != output) {
    renderer_.emplace(rasteriser_, visible_, output);
    invalidate();
  }
  // A new surface of the same size has none of the old one's pixels.
  if (std::exchange(pixels_, surface->pixels) != surface->pixels) invalidate();
  // Ours are the same, but for an alpha that the window does not read: so they are painted there.
  const bool same = surface->format->format == SDL_PIXELFORMAT_RGB888 && surface->pitch % 4 == 0;
  renderer_->paintInto(same ? PixelView(static_cast<std::uint32_t*>(surface->pixels), surface->w, surface->h,
                                        surface->pitch / 4)
                            : PixelView());
  return *surface;
}

std::shared_ptr<SDL_Window> openWindow(const char* driver, const std::function<rt::Point()>& size) {
  constexpr char kNoDisplay[] = "there is no display to open a window on";
  if (driver) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
  const auto video = std::make_shared<SdlSubsystem>(SDL_INIT_VIDEO, kNoDisplay);
  // Left to itself, SDL would rather play to nobody than fail.
  const std::string_view chosen = SDL_GetCurrentVideoDriver();
  if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (chosen == "offscreen" || chosen == "dummy")) {
    throw std::runtime_error(kNoDisplay);
  }
  // These take finished pixels as they are. Going through OpenGL would only cost time and memory.
  if (chosen == "x11" || chosen == "offscreen") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  const auto [width, height] = size();
  SDL_Window* window =
      SDL_CreateWindow("Vorlo 3", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(width),
                       static_cast<int>(height), SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) throwSdlError("cannot open a window");
  return {window, [video](SDL_Window* done) { SDL_DestroyWindow(done); }};
}

}  // namespace platform
