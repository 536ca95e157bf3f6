/*
 * Turns a change of screen into a walk of whole steps, counted by `setOff` and spent by `step`;
 * `at_` stays the stand he left until he arrives.
 */
#include "game/vorlostage/StandWalk.h"

#include <cstdlib>

namespace vorlo {

bool StandWalk::follow(int screen) {
  if (screen == screen_) return false;
  screen_ = screen;
  const int stand = screen - leftScreen_;
  (void)setOff(stand <= LEFT ? LEFT : stand >= RIGHT ? RIGHT : CENTER);
  return true;
}

bool StandWalk::setOff(Stand to) {
  if (to_ == to || at_ == to) return false;
  if (to != CENTER && at_ != CENTER) return false;
  const int from = standX_[at_];
  dx_ = standX_[to] > from ? speed_ : -speed_;
  steps_ = std::abs((standX_[to] - from) / speed_);
  stepsTaken_ = 0;
  to_ = to;
  walking_ = true;
  return true;
}

int StandWalk::step(int x) {
  if (!walking_) return x;
  if (stepsTaken_ < steps_) {
    ++stepsTaken_;
    return x + dx_;
  }
  // Makes good the rounding: 100 pixels at speed 8 are 12 steps, or 96, and the last 4 come here.
  at_ = to_;
  walking_ = false;
  stepsTaken_ = 0;
  return standX_[at_];
}

}  // namespace vorlo
