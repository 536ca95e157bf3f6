#pragma once

#include "runtime/core/Geometry.h"
#include "runtime/core/Random.h"

namespace harness {
class GameSession;
}

namespace playtest {

/// Presses, drags and suspends at random, to find what throws or crashes, and a stage left with nothing to
/// do.
class Monkey {
 public:
  /// So long a stage may go on with no ending on its way and nothing to press or drop.
  static constexpr int kDeadEnd = 2400;

  Monkey(harness::GameSession& game, rt::Random& random) : game_(game), random_(random) {}

  void play(int frames);

 private:
  void act();
  void drag();
  void run(int frames);
  /// Mostly on something that listens, now and then anywhere.
  rt::Point pickPoint();
  rt::Point pointIn(const rt::Rect& box);
  /// Throws once the stage has stood dead for `kDeadEnd` frames; the time under a popup does not count.
  void watchForDeadEnd(int frames);
  int below(int limit) { return static_cast<int>(random_.next() * limit); }

  harness::GameSession& game_;
  rt::Random& random_;
  int framesLeft_ = 0;
  const void* watchedStage_ = nullptr;
  int deadFrames_ = 0;
};

}  // namespace playtest
