#pragma once

#include "platform/screen/Screen.h"

namespace platform {

/// The desktop window: the whole stage, at a fixed size that fits the display.
class Window : public Screen {
 public:
  /// Throws std::runtime_error when there is no display.
  explicit Window(rt::Rasteriser& rasteriser);

  /// The size of the window on a display with that much room for it.
  static rt::Point sizeFor(int roomWidth, int roomHeight);

  /// Puts it on the display.
  void open(const rt::Image& icon);
  /// From the coordinates of SDL's events, which on a dense display are not pixels.
  rt::Point toStage(int x, int y) const;

  using Screen::invalidate;
};

}  // namespace platform
