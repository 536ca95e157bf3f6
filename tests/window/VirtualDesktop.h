#pragma once

#include <memory>

#include "runtime/core/Geometry.h"
#include "window/Process.h"

struct _XDisplay;

namespace window_test {

/// A 1080p X server of the test's own, with a mouse. Points are in stage units of the one window on it.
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

 private:
  unsigned long window() const;
  void moveMouse(rt::Point to);
  void setButton(bool down);

  Process server_;
  std::string name_;
  std::shared_ptr<_XDisplay> display_;
};

}  // namespace window_test
