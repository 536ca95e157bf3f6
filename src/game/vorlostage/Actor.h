#pragma once

#include <algorithm>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/vorlostage/Acting.h"

namespace vorlo {

/// How an actor shows in one of its states: which of its clips, and how that clip is started.
struct Look {
  enum class How { None, Still, AtRest, Animated, Posed, PoseAnimated };

  /// Nothing shows: the actor has left.
  static Look none() { return {}; }
  /// Shown as it stands.
  static Look still(std::string clip) { return {std::move(clip), How::Still}; }
  /// Shown stopped on its frame 1, where an animation rests.
  static Look atRest(std::string clip) { return {std::move(clip), How::AtRest}; }
  /// Played from frame 2; `then` runs when it has ended.
  static Look animated(std::string clip, Then then = {}) {
    return {std::move(clip), How::Animated, {}, std::move(then)};
  }
  /// A pose clip stopped at that label.
  static Look posed(std::string clip, std::string label) {
    return {std::move(clip), How::Posed, std::move(label)};
  }
  /// The same, with the label's animation `_in` played; `then` runs when that has ended.
  static Look poseAnimated(std::string clip, std::string label, Then then = {}) {
    return {std::move(clip), How::PoseAnimated, std::move(label), std::move(then)};
  }

  std::string clip;
  How how = How::None;
  std::string label;
  Then then;
};

/// The clips of one actor, from one table of its states. `show` hides every clip that the table names and
/// then shows the state's own, so that no state can leave another's clip up. Clips are paths in `owner`; an
/// animated one that does not rest on its frame 1 throws as soon as the table is made.
///
///     Actor<ShStat> hero_{*this, {{SH_STAT_DEFAULT, Look::still("sh_mc")},
///                                 {SH_STAT_WALK1, Look::animated("sh_walk1_mc", [this] { slipped(); })}}};
template <class State>
class Actor {
 public:
  Actor(rt::Container& owner, std::initializer_list<std::pair<const State, Look>> looks)
      : owner_(owner), looks_(looks) {
    for (const auto& [state, look] : looks_) {
      if (!look.clip.empty() && std::ranges::find(clips_, look.clip) == clips_.end())
        clips_.push_back(look.clip);
      // So that entering the stage finds one that would play on its own, long before its state comes.
      if (look.how == Look::How::Animated) requireRest(owner_.part(look.clip));
    }
  }

  /// Throws std::logic_error for a state that has no row in the table.
  void show(State state) const {
    const auto row = looks_.find(state);
    if (row == looks_.end()) {
      throw std::logic_error("an actor has no look for its state " + std::to_string(static_cast<int>(state)));
    }
    for (const std::string& clip : clips_) owner_.part(clip).hide();
    const Look& look = row->second;
    switch (look.how) {
      case Look::How::None: return;
      case Look::How::Still: return owner_.part(look.clip).show();
      case Look::How::AtRest: owner_.part(look.clip).gotoAndStop(1); return owner_.part(look.clip).show();
      case Look::How::Animated: return animate(owner_.part(look.clip), look.then);
      case Look::How::Posed: return pose(owner_.part(look.clip), look.label);
      case Look::How::PoseAnimated: return animatePose(owner_.part(look.clip), look.label, look.then);
    }
  }

 private:
  rt::Container& owner_;
  std::map<State, Look> looks_;
  std::vector<std::string> clips_;
};

}  // namespace vorlo
