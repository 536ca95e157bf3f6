#pragma once

#include "bench/Meters.h"

namespace bench {

/// Runs the title in the desktop's own loop on the real clock, and then suspends it.
void runInRealTime(Targets& targets);

}  // namespace bench
