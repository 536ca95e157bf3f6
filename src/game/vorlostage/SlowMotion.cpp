/*
 * Lowers the rate by counting its own steps, so the descent stretches in real time as the steps
 * grow rarer.
 */
#include "game/vorlostage/SlowMotion.h"

namespace vorlo {

bool SlowMotion::step() {
  if (!running_) return false;
  ++frames_;
  if (rate_ > SLOWEST_FPS) {
    if (frames_ % 2 == 0) main_.setFps(--rate_);
    return false;
  }
  running_ = false;
  main_.setFps(Main::DEFALT_FPS);
  return true;
}

void SlowMotion::restore() {
  if (main_.fps != Main::DEFALT_FPS) main_.setFps(Main::DEFALT_FPS);
}

}  // namespace vorlo
