/*
 * Plays a run of falling enemies one step at a time. The constructor sorts the enemies and gives
 * each an entry step; `step` and `stepUnmet` then both go through `advance`, which lets in those
 * due, drops each active one and hands it to a callback. `tekiVector_` and `entries_` are
 * parallel, so an index means the same enemy in both, and the first `tekiShutsugenCnt` of them
 * have come in. The callback of `step` tests the hero, scores and tells the listener, while that
 * of `stepUnmet` only gathers boxes for `hits` to test.
 */
#include "game/stage30teki/ScoreRun.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "game/stage30teki/Teki.h"

namespace vorlo {

/// The hero's hit box and his wider graze box, edges cut to whole pixels, with the points that are tested.
struct ScoreRun::Boxes {
  // For a hero at (100, 400) the hit box runs from 89 to 111 across and 389 to 411 down; the graze
  // box, 22.5 each way, is cut to 77 to 122 and 377 to 422.
  explicit Boxes(rt::Point hero) {
    const auto edge = [](double value) { return std::trunc(value); };
    const double x = hero.x, y = hero.y;
    hitTop = edge(y - SH_ATARI_HEIGHT / 2.0), hitBottom = edge(y + SH_ATARI_HEIGHT / 2.0);
    const double hitLeft = edge(x - SH_ATARI_WIDTH / 2.0), hitRight = edge(x + SH_ATARI_WIDTH / 2.0);
    bestTop = edge(y - SH_BEST_HEIGHT / 2.0), bestBottom = edge(y + SH_BEST_HEIGHT / 2.0);
    const double bestLeft = edge(x - SH_BEST_WIDTH / 2.0), bestRight = edge(x + SH_BEST_WIDTH / 2.0);
    // Below the hero's middle only one point is tested, the centre of the bottom edge, so art that
    // covers just a lower corner is no hit.
    hitPoints = {{{hitRight, hitTop}, {hitRight, y}, {hitLeft, hitTop}, {hitLeft, y}, {x, hitBottom}}};
    bestPoints = {{{bestRight, bestTop},
                   {bestRight, y},
                   {bestRight, bestBottom},
                   {bestLeft, bestTop},
                   {bestLeft, y},
                   {bestLeft, bestBottom},
                   {x, bestTop},
                   {x, bestBottom}}};
  }

  bool inHitRows(const rt::Rect& box) const { return hitTop <= box.bottom() && box.top() <= hitBottom; }
  bool inBestRows(const rt::Rect& box) const { return bestTop <= box.bottom() && box.top() <= bestBottom; }
  // The rows are checked with the box from before the fall, the points with the picture after it.
  // With `hitTop` at 389, an enemy whose bottom goes from 388 to 391 can hit only from the next
  // step on.
  bool hit(const rt::Rect& before, const rt::Rect& picture) const {
    return inHitRows(before) &&
           std::ranges::any_of(hitPoints, [&](rt::Point p) { return picture.contains(p); });
  }

  double hitTop, hitBottom, bestTop, bestBottom;
  std::array<rt::Point, 5> hitPoints;
  std::array<rt::Point, 8> bestPoints;
};

ScoreRun::ScoreRun(const std::vector<Teki*>& enemies, double stageTop, double stageBottom)
    : tekiVector_(enemies), stageTop_(stageTop), stageBottom_(stageBottom) {
  // The lowest first; those level with each other in the holder's order.
  std::ranges::stable_sort(tekiVector_, std::ranges::greater{},
                           [](const Teki* teki) { return teki->placedBounds().bottom(); });
  tekiNum = static_cast<int>(tekiVector_.size());
  for (const Teki* teki : tekiVector_) {
    const double bottom = teki->placedBounds().bottom();
    // With the field's top at 0, a bottom edge at -301 enters at step 100 (301 / 3, cut), and one
    // at -2 at step 0.
    entries_.push_back({.appearance = bottom < stageTop_ ? static_cast<int>(-bottom / SCROLL_SPEED) : 0});
  }
}

void ScoreRun::letIn() {
  // Stops at the first enemy not yet due, so it depends on the constructor's sort; in another
  // order a late one would hold back those behind it.
  for (; tekiShutsugenCnt < tekiNum && entries_[tekiShutsugenCnt].appearance <= gameCnt_;
       ++tekiShutsugenCnt) {
    Teki& teki = *tekiVector_[tekiShutsugenCnt];
    if (gameCnt_ == 0) {
      teki._set();
      teki.bringToFront();
    } else {
      // The bottom of its art stands on the field's top line.
      teki._set(Teki::AT_EDITOR, static_cast<int>(std::trunc(stageTop_ - teki.artBottom())));
    }
  }
}

rt::Rect ScoreRun::fall(Teki& teki) {
  const rt::Rect before = teki.pictureBox();
  // Judged by the place before this fall. The enemy still moves and has its meeting in this step,
  // and `advance` skips it from the next one on.
  if (before.top() > stageBottom_) teki._del();
  teki.moveBy(0, SCROLL_SPEED);
  teki.play_loop();
  return before;
}

// One run step: the enemies due come in, and each active one falls and then meets what `meet` makes of it; a
// meeting that answers false is a hit, which ends the step there.
template <typename Meet>
ScoreRun::Outcome ScoreRun::advance(Meet&& meet) {
  letIn();
  bool anyActive = false;
  for (int i = 0; i < tekiShutsugenCnt; ++i) {
    Teki& teki = *tekiVector_[i];
    if (!teki._isActive()) continue;
    anyActive = true;
    const rt::Rect before = fall(teki);
    // A hit returns before `gameCnt_` rises, and the enemies after this one in the list don't fall
    // in that step.
    if (!meet(i, before)) return Outcome::Hit;
    // Stored after the meeting, so that `graze` measures from where the last step ended; in an
    // enemy's first step it is still empty.
    entries_[i].previous = teki.position();
  }
  ++gameCnt_;
  // An enemy leaving the field still counts as active in that step, so the win comes one step
  // later. A gap between enemies doesn't win, and an empty list wins at once.
  return !anyActive && allEntered() ? Outcome::Won : Outcome::Going;
}

ScoreRun::Outcome ScoreRun::step(const Hero& hero, Listener& listener) {
  const Boxes boxes({static_cast<double>(hero.x), static_cast<double>(hero.y)});
  return advance([&](int i, const rt::Rect& before) { return meet(i, before, hero, boxes, listener); });
}

bool ScoreRun::meet(int index, const rt::Rect& before, const Hero& hero, const Boxes& boxes,
                    Listener& listener) {
  Teki& teki = *tekiVector_[index];
  Entry& entry = entries_[index];
  if (boxes.inBestRows(before)) {
    const rt::Rect picture = teki.pictureBox();
    // Tested before the graze, so a step that hits reports no graze for that enemy.
    if (boxes.hit(before, picture)) return false;
    const auto* at = std::ranges::find_if(boxes.bestPoints, [&](rt::Point p) { return picture.contains(p); });
    if (at != boxes.bestPoints.end()) graze(index, *at, hero, listener);
  } else if (entry.vorloStat == TEKI_VORLO_STAT_NONE && boxes.hitBottom < before.top()) {
    // Reached only when the box is below the graze rows too: for a hero at y 400 its top must be
    // past 422, not just 411. Leaving the NONE state makes the bonus come at most once for each
    // enemy.
    entry.vorloStat = TEKI_VORLO_STAT_VORLOZUMI;
    entry.vorloKyori = std::abs(static_cast<int>(hero.x - teki.x()));
    if (entry.grazed) {
      // Top speeds of 4 and 6 give (4 + 6) * 15 = 150; two zeros still give 15.
      const int points = (entry.tekiSpeedMax + entry.shSpeedMax) * BONUS_BASE_POINT;
      listener.bonus(teki, before.top(), points == 0 ? BONUS_BASE_POINT : points);
    }
  } else if (entry.vorloStat == TEKI_VORLO_STAT_VORLOZUMI && boxes.hitBottom + 100 < before.top()) {
    entry.vorloStat = TEKI_VORLO_STAT_DISPPOINT;
    // This `index` hides the enemy's own and names the band of the sideways distance kept at the
    // pass: 320 or more is 0, 200 is 1, 90 is 2.
    const int index = entry.vorloKyori >= POINT_KYORIX_ARRAY[0]   ? 0
                      : entry.vorloKyori >= POINT_KYORIX_ARRAY[1] ? 1
                                                                  : 2;
    listener.passed(teki, before.top(), index);
  }
  return true;
}

void ScoreRun::graze(int index, rt::Point at, const Hero& hero, Listener& listener) {
  Teki& teki = *tekiVector_[index];
  Entry& entry = entries_[index];
  entry.grazed = true;
  int speed = 0;
  if (entry.previous) {
    // The old place is cut first and the difference after it: x from 10.8 to 11.4 counts as 1. A
    // plain fall of 3 with 1 sideways gives a speed of 3, the root of 10 cut.
    const int dx = static_cast<int>(teki.x() - std::trunc(entry.previous->x));
    const int dy = static_cast<int>(teki.y() - std::trunc(entry.previous->y));
    speed = static_cast<int>(std::sqrt(dx * dx + dy * dy));
  }
  entry.tekiSpeedMax = std::max(entry.tekiSpeedMax, speed);
  entry.shSpeedMax = std::max(entry.shSpeedMax, std::abs(hero.m));
  listener.grazed(at, hero.m);
}

ScoreRun::Outcome ScoreRun::stepUnmet(int y, std::vector<Meeting>& meetings) {
  // Only the rows are used, so the hero's x can be 0. The callback never answers false, so this
  // step never ends in Hit.
  const Boxes rows({0, static_cast<double>(y)});
  return advance([&](int i, const rt::Rect& before) {
    if (rows.inHitRows(before)) meetings.push_back({before, tekiVector_[i]->pictureBox()});
    return true;
  });
}

// The list from `stepUnmet` was gathered for one row, so a hero at another height needs a list
// made for his own `y`.
bool ScoreRun::hits(const Meeting& meeting, rt::Point hero) {
  return Boxes(hero).hit(meeting.before, meeting.picture);
}

}  // namespace vorlo
