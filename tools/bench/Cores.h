#pragma once

#include <map>
#include <string>
#include <string_view>

#include "bench/Meters.h"
#include "runtime/core/Geometry.h"

namespace bench {

/// What a place cost the processor in a window of one size: milliseconds of processor time, all threads
/// together, frame by frame.
struct PlaceCores {
  Cores cores;
  /// Of its processor time: the frames' logic, and what was spent drawing them and in spare time, on all
  /// threads. The rest was painted behind the frames.
  double logic = 0, drawing = 0, spare = 0;
  int drawn = 0;
  /// From the swap until the curtain begins to open, on the dearest visit.
  double swap = 0;
  /// The wall clock's milliseconds of each frame's logic and drawing.
  Samples whole;
};

struct CoreFigures {
  rt::Point window;
  std::map<std::string, PlaceCores> places;
};

/// Plays the playthroughs' first cases in a window of that size, drawing every frame and sparing the time
/// between them as the window's loop does, until each place has been played for so long. With a `word`, only
/// the files named with it.
CoreFigures measureCores(rt::Point window, std::string_view word = {});

}  // namespace bench
