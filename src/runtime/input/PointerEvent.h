#pragma once

#include "runtime/core/Geometry.h"
#include "runtime/core/Lifetime.h"

namespace rt {

class DisplayObject;

/// Safe to keep for a later callback.
struct PointerEvent {
  Handle<DisplayObject> target;  ///< the innermost part that took the touch
  Point stage;
  Point local;  ///< in the target's coordinates
};

}  // namespace rt
