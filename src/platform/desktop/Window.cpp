#include "platform/desktop/Window.h"

#include <SDL.h>

#include <algorithm>

#include "platform/Owned.h"
#include "platform/graphics/Pixels.h"

namespace platform {
namespace {

constexpr int kStageWidth = 640, kStageHeight = 1120;
constexpr int kTitleBar = 56;

rt::Point sizeForDisplay() {
  SDL_Rect room{0, 0, kStageWidth, kStageHeight};
  SDL_GetDisplayUsableBounds(0, &room);
  return Window::sizeFor(room.w, room.h);
}

}  // namespace

Window::Window(rt::Rasteriser& rasteriser)
    : Screen(openWindow(nullptr, sizeForDisplay), rasteriser, {0, 0, kStageWidth, kStageHeight}) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");  // the first finger is the mouse
  SDL_EnableScreenSaver();
  SDL_StopTextInput();
}

rt::Point Window::sizeFor(int roomWidth, int roomHeight) {
  // X11 counts true pixels however small they are, so there a very tall display gets a multiple.
  const int multiple = std::max(1, (roomHeight + kStageHeight / 2) / kStageHeight);
  // Whole steps of 4 x 7 keep the proportions exact.
  const int steps = std::min({multiple * kStageHeight / 7, (roomHeight - kTitleBar) / 7, roomWidth / 4});
  return rt::Point(steps * 4, steps * 7);
}

void Window::open(const rt::Image& icon) {
  std::vector<std::uint32_t> pixels = withStraightAlpha(icon);
  const Owned<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
      pixels.data(), icon.width, icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_ARGB8888));
  SDL_SetWindowIcon(window_.get(), surface.get());
  SDL_ShowWindow(window_.get());
}

void Window::takeFocus() { SDL_SetWindowInputFocus(window_.get()); }

void Window::hide() { SDL_HideWindow(window_.get()); }

bool Window::isShown() const { return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_SHOWN) != 0; }

}  // namespace platform
