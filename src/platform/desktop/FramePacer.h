#pragma once

#include <optional>

namespace platform {

/// Says when frames are due. Each is timed from when the last was due, not from when it ran, so lateness does
/// not add up. Times are in milliseconds.
class FramePacer {
 public:
  /// True once for every frame. A machine that cannot keep up runs slower; it never races to catch up.
  bool takeFrame(double now, double framesPerSecond);
  /// Nothing at rate 0.
  std::optional<double> nextDue(double framesPerSecond) const;

 private:
  std::optional<double> lastDue_;
};

}  // namespace platform
