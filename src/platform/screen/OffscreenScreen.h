#pragma once

#include "platform/screen/Screen.h"

namespace platform {

/// The game's own renderer without a display, for the tools and tests.
class OffscreenScreen : public Screen {
 public:
  /// `visible` is the part of the stage that fills those pixels.
  explicit OffscreenScreen(rt::Rasteriser& rasteriser, int width = 640, int height = 1120,
                           const rt::Rect& visible = {0, 0, 640, 1120});

  /// What a player sees once that list has stood for a moment.
  rt::Image capture(const rt::DrawList& list);
  /// What a window's loop gives the pictures that may wait while it sleeps until the next frame.
  void sleep(double milliseconds);
};

}  // namespace platform
