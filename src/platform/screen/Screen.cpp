#include "platform/screen/Screen.h"

#include <SDL.h>

#include <stdexcept>

#include "platform/Sdl.h"

namespace platform {

Screen::Screen(WindowPtr window, rt::Rasteriser& rasteriser, const rt::Rect& visible, bool waitForDisplay)
    : window_(std::move(window)), gpu_(*window_, waitForDisplay), rasteriser_(rasteriser), visible_(visible) {
  restart();
}

bool Screen::show(const rt::DrawList& list) {
  if (gpu_.output() != renderer_->output()) restart();  // moved to a display of another density
  if (shown_ == list && !renderer_->textures().canImprove()) return false;
  renderer_->draw(list);
  gpu_.present();
  shown_ = list;
  return true;
}

void Screen::prepare(const std::vector<rt::PictureUse>& uses) {
  renderer_->textures().prepare(uses);
  gpu_.warmUp();
}

void Screen::restart() {
  renderer_.emplace(gpu_, rasteriser_, visible_);
  invalidate();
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
  const auto [width, height] = size();
  // Hidden, because SDL makes the window anew when the renderer asks for OpenGL.
  SDL_Window* window =
      SDL_CreateWindow("Vorlo 3", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(width),
                       static_cast<int>(height), SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) throwSdlError("cannot open a window");
  return {window, [video](SDL_Window* done) { SDL_DestroyWindow(done); }};
}

}  // namespace platform
