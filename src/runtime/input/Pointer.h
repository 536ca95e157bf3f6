#pragma once

#include <vector>

#include "runtime/core/Signal.h"
#include "runtime/input/PointerEvent.h"

namespace rt {

class Container;

/// The one finger or mouse: finds what lies under it and sends the events.
class Pointer {
 public:
  explicit Pointer(Container& surface) : surface_(surface) {}

  void press(Point at);
  void move(Point to);
  void release(Point at);
  /// It has left the window, or the touch was taken away.
  void leave();

  Point position() const { return position_; }
  /// The part that a press there would go to.
  DisplayObject* targetAt(Point at) const;

 private:
  void hover(DisplayObject* target);
  void bubble(Signal<const PointerEvent&> DisplayObject::*signal) const;
  PointerEvent eventFor(DisplayObject& target) const;

  Container& surface_;
  Point position_;
  std::vector<Handle<DisplayObject>> hovered_;  ///< the target and its ancestors
};

}  // namespace rt
