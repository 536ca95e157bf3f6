/*
 * Runs the ordinary screen on SDL's offscreen driver, with explicit waits to give the sprites time
 * to sharpen.
 */
#include "platform/screen/OffscreenScreen.h"

#include "platform/graphics/Pixels.h"

namespace platform {

OffscreenScreen::OffscreenScreen(rt::Rasteriser& rasteriser, int width, int height, const rt::Rect& visible)
    : Screen(openWindow("offscreen", [=] { return rt::Point(width, height); }), rasteriser, visible) {}

rt::Image OffscreenScreen::capture(const rt::DrawList& list) {
  invalidate();
  // Drawing can ask for sharper sprites, so it repeats until none can improve. The copy outlives
  // the renderer's next frame.
  for (;;) {
    const PixelView frame = renderer_->draw(list);
    renderer_->sprites().awaitSharpening();
    if (!renderer_->sprites().canImprove()) return copyOf(frame);
  }
}

void OffscreenScreen::sleep(double milliseconds) {
  if (milliseconds > 0)
    renderer_->sprites().awaitExpected(std::chrono::duration<double, std::milli>(milliseconds));
}

}  // namespace platform
