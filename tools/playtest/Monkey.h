#pragma once

#include "runtime/core/Geometry.h"
#include "runtime/core/Random.h"

namespace harness {
class GameSession;
}

namespace playtest {

/// Presses, drags and suspends at random, to find what throws or crashes.
class Monkey {
 public:
  Monkey(harness::GameSession& game, rt::Random& random) : game_(game), random_(random) {}

  void play(int frames);

 private:
  void act();
  void drag();
  void run(int frames);
  /// Mostly on something that listens, now and then anywhere.
  rt::Point pickPoint();
  rt::Point pointIn(const rt::Rect& box);
  int below(int limit) { return static_cast<int>(random_.next() * limit); }

  harness::GameSession& game_;
  rt::Random& random_;
  int framesLeft_ = 0;
};

}  // namespace playtest
