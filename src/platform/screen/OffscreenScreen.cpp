#include "platform/screen/OffscreenScreen.h"

namespace platform {

OffscreenScreen::OffscreenScreen(rt::Rasteriser& rasteriser, int width, int height, const rt::Rect& visible)
    : Screen(openWindow("offscreen", [=] { return rt::Point(width, height); }), rasteriser, visible, false) {}

rt::Image OffscreenScreen::capture(const rt::DrawList& list) {
  do renderer_->draw(list);
  while (renderer_->textures().canImprove());
  invalidate();
  return gpu_.read(renderer_->output());
}

void OffscreenScreen::finish() { gpu_.read({0, 0, 1, 1}); }

}  // namespace platform
