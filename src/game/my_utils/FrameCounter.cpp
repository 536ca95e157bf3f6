#include "game/my_utils/FrameCounter.h"

namespace vorlo {

void FrameCounter::_start(int countMax, Callback timeup) {
  setCount(countMax < 0 ? countMax_ : countMax, std::move(timeup));
  count_ = 0;
  active_ = true;
  paused_ = false;
}

void FrameCounter::play_loop() {
  if (!active_ || paused_) return;
  if (count_ < countMax_) {
    ++count_;
    return;
  }
  _end();
  // A copy, since the callback may start this counter again with another.
  if (const Callback timeup = timeup_) timeup();
}

void FrameCounter::_reset() {
  count_ = countMax_ = 0;
  _end();
}

void FrameCounter::setCount(int countMax, Callback timeup) {
  countMax_ = countMax;
  if (timeup) timeup_ = std::move(timeup);
}

}  // namespace vorlo
