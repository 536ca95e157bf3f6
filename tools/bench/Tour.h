#pragma once

#include "bench/Meters.h"

namespace bench {

/// Plays every screen and stage with the real renderer on a virtual clock, then changes scenes over and over.
void tourTheGame(Targets& targets);

}  // namespace bench
