#pragma once

#include "game/Main.h"

namespace vorlo {

/// The whole game slowing to a near stop: one frame a second less on every other frame, down to 2, and then
/// the usual rate again at once. Whatever ends it early must not leave the game slow: see `restore`.
class SlowMotion {
 public:
  static constexpr int SLOWEST_FPS = 2;

  explicit SlowMotion(Main& main) : main_(main) {}

  void start() { running_ = true; }
  bool running() const { return running_; }
  /// One frame on; true on the frame on which it ends, with the rate whole again.
  bool step();
  /// The usual rate, whatever the slow motion had reached.
  void restore();

 private:
  Main& main_;
  bool running_ = false;
  int rate_ = Main::DEFALT_FPS;
  int frames_ = 0;
};

}  // namespace vorlo
