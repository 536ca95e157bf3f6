/*
 * Follows the chain of objects under the pointer, innermost first, and sends presses, releases and
 * roll-outs to it. Press and release move the pointer first, so their signal climbs a fresh chain.
 */
#include "runtime/input/Pointer.h"

#include <algorithm>
#include <utility>

#include "runtime/display/Container.h"

namespace rt {

DisplayObject* Pointer::targetAt(Point at) const { return surface_.hitTest(at).target; }

void Pointer::move(Point to) {
  position_ = to;
  hover(targetAt(to));
}

void Pointer::press(Point at) {
  move(at);
  bubble(&DisplayObject::pressed);
}

void Pointer::release(Point at) {
  move(at);
  bubble(&DisplayObject::released);
}

void Pointer::leave() { hover(nullptr); }

void Pointer::hover(DisplayObject* target) {
  const auto before = std::exchange(hovered_, {});
  for (DisplayObject* object = target; object; object = object->parent()) hovered_.emplace_back(object);
  for (const auto& old : before) {
    // Going from one child to its sibling rolls out of the child but not of their parent, which
    // still holds the new target.
    if (old && !(target && target->isInside(*old))) old->rolledOut.emit(eventFor(*old));
  }
}

// The way up is fixed before the first listener runs, so one that moves its object changes nothing.
void Pointer::bubble(Signal<const PointerEvent&> DisplayObject::*signal) const {
  if (hovered_.empty() || !hovered_.front()) return;
  // Every ancestor gets this same event, so `local` stays in the innermost object's coordinates.
  const PointerEvent event = eventFor(*hovered_.front());
  for (const auto& object : std::vector(hovered_)) {
    // A handle is empty once its object is gone, which an earlier listener may have caused.
    if (object) ((*object).*signal).emit(event);
  }
}

PointerEvent Pointer::eventFor(DisplayObject& target) const {
  return {&target, position_, target.globalToLocal(position_)};
}

}  // namespace rt
