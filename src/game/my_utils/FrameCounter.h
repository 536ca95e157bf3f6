#pragma once

#include <functional>

namespace vorlo {

/// A delay counted in its owner's steps, so it stands still whenever the owner does.
class FrameCounter {
 public:
  using Callback = std::function<void()>;

  /// The callback runs on step `countMax` + 1. An argument left out stays as it was.
  void _start(int countMax = -1, Callback timeup = {});
  void play_loop();
  void _pause() { paused_ = true; }
  void _resume() { paused_ = false; }
  /// Stops without calling back.
  void _end() { active_ = false; }
  void _reset();
  void setCount(int countMax, Callback timeup = {});

  bool isActive() const { return active_; }
  int count() const { return count_; }
  int countMax() const { return countMax_; }

 private:
  int count_ = 0;
  int countMax_ = 0;
  bool active_ = false;
  bool paused_ = false;
  Callback timeup_;
};

}  // namespace vorlo
