#pragma once

#include "runtime/core/Timers.h"

namespace vorlo {

/// Tells when frames come steadily again, so that a scene never starts with a stutter.
class FrameRateGate {
 public:
  /// `percent` of the frames due in `seconds` must arrive within that time.
  struct Rule {
    int percent = 80;
    double seconds = 0.5;
  };

  void start(Rule rule, rt::Millis now) {
    rule_ = rule;
    restart(now);
  }
  void countFrame() { ++frames_; }
  /// Enough frames that came too slowly start the count again.
  bool passes(int fps, rt::Millis now) {
    if (frames_ * 100 < static_cast<int>(fps * rule_.seconds) * rule_.percent) return false;
    if (static_cast<double>(now - since_) <= 1000 * rule_.seconds) return true;
    restart(now);
    return false;
  }

 private:
  void restart(rt::Millis now) {
    frames_ = 0;
    since_ = now;
  }

  Rule rule_;
  int frames_ = 0;
  rt::Millis since_ = 0;
};

}  // namespace vorlo
