#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>

#include "runtime/display/Clip.h"

// How state setters move their actors. An animation rests on its frame 1 and starts on frame 2.
namespace vorlo {

/// The stage's answer to an animation that has ended.
using Then = std::function<void()>;

/// Shows the clip and plays it from its start. `then` runs once it has shown its last frame, in place of a
/// `call` cue there. Throws AssetError for a clip that does not rest on its frame 1, which would have played
/// on its own from the moment it was made.
void animate(rt::Clip& clip, Then then = {});
/// Throws what `animate` throws for a clip that does not rest on its frame 1.
void requireRest(const rt::Clip& clip);

/// Shows a pose clip at that label.
inline void pose(rt::Clip& clip, std::string_view label) {
  clip.show();
  clip.gotoAndStop(label);
}

/// The same, and starts the animation `_in` that the label holds.
inline void animatePose(rt::Clip& clip, std::string_view label, Then then = {}) {
  pose(clip, label);
  animate(clip.part("_in"), std::move(then));
}

/// Hides those parts of `owner`.
inline void hideParts(rt::Container& owner, std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) owner.part(name).hide();
}

/// Shows them.
inline void showParts(rt::Container& owner, std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) owner.part(name).show();
}

}  // namespace vorlo
