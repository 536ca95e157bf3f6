#pragma once

#include <memory>

#include "runtime/core/Geometry.h"
#include "runtime/host/Rasteriser.h"
#include "window/Process.h"

struct _XDisplay;

namespace window_test {

/// A 1080p X server of the test's own, with a mouse and no window manager. Points are in stage units of the
/// one window on it, fitted into it as the game fits its stage.
class VirtualDesktop {
 public:
  VirtualDesktop();

  /// The value for DISPLAY.
  const std::string& name() const { return name_; }
  /// Presses at one point and releases at the other.
  void drag(rt::Point from, rt::Point to);
  /// As a window manager does for a click on the cross.
  void closeWindow();
  /// In pixels.
  rt::Rect windowBox() const;
  /// Puts it in the corner at that size, as a tiling window manager does, and waits until it has it.
  void resizeWindow(int width, int height);
  /// What the window shows, opaque; nothing while it cannot be read.
  rt::Image capture() const;
  /// Where the stage lies in the window, in pixels from its corner.
  rt::Rect stageBox() const;

 private:
  unsigned long window() const;
  void moveMouse(rt::Point to);
  void setButton(bool down);

  Process server_;
  std::string name_;
  std::shared_ptr<_XDisplay> display_;
};

}  // namespace window_test
