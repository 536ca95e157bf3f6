#pragma once

#include <optional>
#include <vector>

#include "runtime/display/DisplayObject.h"

namespace harness {

/// A dragged item rides above the finger, where it can be seen.
inline constexpr rt::Point kFingerBelowItem{0, 75};

inline bool isDropZone(const rt::DisplayObject& object) { return object.name().starts_with("itemUse_"); }

/// A point of the screen at which a press reaches `part`: if possible, one that no child with a handler of
/// its own takes first, and that is not on the very edge.
std::optional<rt::Point> findTapPoint(const rt::DisplayObject& part, const rt::Rect& screen);

/// A whole-numbered point of `box` that lies in as few of `others` as can be, and then near the middle.
std::optional<rt::Point> findDropPoint(const rt::Rect& box, const std::vector<rt::Rect>& others);

/// The object and everything inside it, parents first.
std::vector<const rt::DisplayObject*> treeOf(const rt::DisplayObject& root);

}  // namespace harness
