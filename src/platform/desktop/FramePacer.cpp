/*
 * Grants a frame once its due time has come, and counts the next from there.
 */
#include "platform/desktop/FramePacer.h"

namespace platform {

bool FramePacer::takeFrame(double now, double framesPerSecond) {
  const std::optional<double> due = nextDue(framesPerSecond);
  if (!due) lastDue_.reset();
  if (!due || now < *due) return false;
  // With 20 ms frames and one due at 100, a call at 115 records 100, but one at 125 records 125.
  const bool onTime = lastDue_ && now - *due < 1000 / framesPerSecond;
  lastDue_ = onTime ? *due : now;
  return true;
}

std::optional<double> FramePacer::nextDue(double framesPerSecond) const {
  if (framesPerSecond <= 0) return {};
  return lastDue_ ? *lastDue_ + 1000 / framesPerSecond : 0;
}

}  // namespace platform
