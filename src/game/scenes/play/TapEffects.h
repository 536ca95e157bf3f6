#pragma once

#include <array>

#include "runtime/display/Clip.h"

namespace vorlo {

/// A ring that grows and fades where the stage was pressed.
class TapEffect : public rt::Clip {
 public:
  TapEffect();

  void _set();
  void play_loop();
  bool _isActive() const { return visible(); }
  /// Steps since `_set`.
  int cnt() const { return cnt_; }

 private:
  void showAge();

  int cnt_ = 0;
};

/// The scene's pool of them.
class TapEffects {
 public:
  static constexpr int TAP_EFFECT_NUM = 10;

  /// Adds them in front of what the scene has so far.
  explicit TapEffects(rt::Container& scene);

  /// Uses an idle one, or else the oldest.
  void mark(rt::Point at);
  void step();

 private:
  std::array<TapEffect*, TAP_EFFECT_NUM> pool_{};
};

}  // namespace vorlo
