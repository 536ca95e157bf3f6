/*
 * Runs a fixed pool of ring clips: being visible marks one as in use, and a ring that has run
 * through its steps hides, which returns it to the pool.
 */
#include "game/scenes/play/TapEffects.h"

#include <algorithm>

namespace vorlo {
namespace {

constexpr int CNT_MAX = 24;
constexpr int FADE_FRAMES = CNT_MAX / 2;
constexpr double SCALE_MIN = 0.2;
constexpr double SCALE_MAX = 0.7;

}  // namespace

TapEffect::TapEffect() : Clip("TapEffect") { hide(); }

void TapEffect::_set() {
  cnt_ = 0;
  show();
  showAge();
}

void TapEffect::play_loop() {
  if (!_isActive()) return;
  if (cnt_ == CNT_MAX) return hide();
  ++cnt_;
  showAge();
}

void TapEffect::showAge() {
  // Opaque up to step 11; step 12 takes off 1/12, step 17 makes it half, and step 23 brings alpha
  // to 0.
  const int fadedSteps = std::max(0, cnt_ - FADE_FRAMES + 1);
  setScale(SCALE_MIN + (SCALE_MAX - SCALE_MIN) * cnt_ / CNT_MAX);
  setAlpha(1 - static_cast<double>(fadedSteps) / FADE_FRAMES);
}

TapEffects::TapEffects(rt::Container& scene) {
  for (TapEffect*& effect : pool_) effect = &scene.add<TapEffect>();
}

void TapEffects::mark(rt::Point at) {
  auto chosen = std::ranges::find(pool_, false, &TapEffect::_isActive);
  if (chosen == pool_.end()) {
    chosen = std::ranges::max_element(pool_, {}, &TapEffect::cnt);
    // Even the oldest was placed since the last step, so the extra press is dropped.
    if ((*chosen)->cnt() == 0) return;
  }
  (*chosen)->moveTo(at);
  (*chosen)->_set();
}

void TapEffects::step() {
  for (TapEffect* effect : pool_) effect->play_loop();
}

}  // namespace vorlo
