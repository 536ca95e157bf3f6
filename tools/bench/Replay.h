#pragma once

#include <map>
#include <string>
#include <string_view>

#include "bench/Meters.h"

namespace bench {

/// Of a place, in milliseconds.
struct FrameFigures {
  Samples logic, whole, ready;
};

struct ReplayFigures {
  std::map<std::string, FrameFigures> places;
  /// How much of the time played the game and the tools took, the drawing aside.
  double undrawnShare = 0;
  /// One full-screen picture.
  Samples floor;
};

/// Plays the playthroughs at 640 x 1120 with the real renderer, drawing a sample of each place's frames, and
/// measures how fast they run undrawn, as the tests run them. With a `word`, only the files named with it.
ReplayFigures replayPlaythroughs(std::string_view word = {});

}  // namespace bench
