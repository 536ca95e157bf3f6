#pragma once

#include <vector>

#include "platform/screen/Step.h"

namespace platform {

/// The pixels that a frame paints anew, strip by strip, each strip's as a few boxes apart.
class Damage {
 public:
  Damage(const rt::Rect& output, int stripHeight);

  /// Some of the box's neighbours may come with it: a few larger boxes paint faster than many small ones.
  void add(const rt::Rect& box);
  bool empty() const;
  int strips() const { return static_cast<int>(strips_.size()); }
  /// Whole pixels, within the strip.
  const std::vector<rt::Rect>& in(int strip) const { return strips_[strip]; }
  /// All of them, those one above another with the same sides joined.
  std::vector<rt::Rect> boxes() const;

 private:
  rt::Rect output_;
  int stripHeight_;
  std::vector<std::vector<rt::Rect>> strips_;
};

/// For each step of `now`, the index of the equal step of `before` that it is matched with, or -1. Matches
/// keep the order of both lists.
std::vector<int> matchInOrder(const Steps& before, const Steps& now);
/// Adds the reach of each step that the one list has and the other has not.
void addChanges(const Steps& before, const Steps& now, const std::vector<int>& matches, Damage& damage);
void addChanges(const Steps& before, const Steps& now, Damage& damage);

}  // namespace platform
