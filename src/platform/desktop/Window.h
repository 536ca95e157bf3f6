#pragma once

#include "platform/screen/Screen.h"

namespace platform {

/// The desktop window: the whole stage, at a size that fits the display. A window manager may give it another
/// size, and the stage is then fitted into it with bars.
class Window : public Screen {
 public:
  /// Throws std::runtime_error when there is no display.
  explicit Window(rt::Rasteriser& rasteriser);

  /// The size of the window on a display with that much room for it.
  static rt::Point sizeFor(int roomWidth, int roomHeight);

  /// Puts it on the display.
  void open(const rt::Image& icon);
  /// Asks for the keyboard, as a window manager gives it on a click.
  void takeFocus();
  void hide();
  bool isShown() const;

  using Screen::invalidate;
};

}  // namespace platform
