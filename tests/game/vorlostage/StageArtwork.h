#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "harness/GameSession.h"
#include "runtime/display/Clip.h"

// Much of a stage's play lies in its pictures: where a part's box lies, and which part a press comes to.
// These are the questions that the tests of one stage's artwork ask of it.

namespace vorlo {

/// Whether the two boxes share more than an edge.
inline bool overlap(const rt::Rect& a, const rt::Rect& b) {
  return a.left() < b.right() && b.left() < a.right() && a.top() < b.bottom() && b.top() < a.bottom();
}

/// Whether `inner` lies wholly within `outer`, edges included.
inline bool inside(const rt::Rect& inner, const rt::Rect& outer) {
  return inner.left() >= outer.left() && inner.right() <= outer.right() && inner.top() >= outer.top() &&
         inner.bottom() <= outer.bottom();
}

/// One stage, entered on a new save.
class StageArtwork : public testing::Test {
 protected:
  /// Once its title has gone, or as it was laid out: held still under the open title, before its first step.
  enum class Moment { PLAYING, LAID_OUT };

  explicit StageArtwork(int customNo, Moment moment = Moment::PLAYING) {
    if (moment == Moment::PLAYING) {
      game.enterStage(customNo);
    } else {
      game.requestStage(customNo);
      game.await("the stage under its title", [this] { return game.isPopUpOpen("StageTitlePop"); });
    }
  }

  rt::Clip& stage() const { return *game.part<rt::DisplayObject>("display_area").parent()->asClip(); }
  /// The part's box in the stage's coordinates.
  rt::Rect box(std::string_view path) const { return game.part<rt::DisplayObject>(path).bounds(stage()); }
  /// What a press at that point of the stage comes to.
  const rt::DisplayObject* pressedAt(rt::Point point) const {
    return stage().hitTest(stage().matrix().map(point)).target;
  }
  /// What a press at the middle of that part's box comes to.
  const rt::DisplayObject* pressed(std::string_view path) const { return pressedAt(box(path).center()); }
  /// Whether `target` is that part or lies within it, so that the part hears of a press on it.
  bool reaches(const rt::DisplayObject* target, std::string_view path) const {
    const rt::DisplayObject* part = game.find(path);
    for (; target; target = target->parent()) {
      if (target == part) return true;
    }
    return false;
  }

  harness::GameSession game;
};

}  // namespace vorlo
