#pragma once

#include "bench/Meters.h"

namespace bench {

/// Launches the game in the desktop's own loop on the real clock, times the title's frames and suspends it.
void runInRealTime(Targets& targets);

}  // namespace bench
