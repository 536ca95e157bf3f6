#pragma once

#include <initializer_list>
#include <string_view>

#include "runtime/display/Clip.h"

// How state setters move their actors. An animation rests on its frame 1 and starts on frame 2.
namespace vorlo {

/// Shows the clip and plays it from its start.
inline void animate(rt::Clip& clip) {
  clip.show();
  clip.gotoAndPlay(2);
}

/// Shows a pose clip at that label.
inline void pose(rt::Clip& clip, std::string_view label) {
  clip.show();
  clip.gotoAndStop(label);
}

/// The same, and starts the animation `_in` that the label holds.
inline void animatePose(rt::Clip& clip, std::string_view label) {
  pose(clip, label);
  clip.part("_in").gotoAndPlay(2);
}

/// Hides those parts of `owner`.
inline void hideParts(rt::Container& owner, std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) owner.part(name).hide();
}

}  // namespace vorlo
