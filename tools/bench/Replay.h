#pragma once

#include "bench/Meters.h"

namespace bench {

/// Plays the playthroughs with the real renderer and prints a row for each screen and stage, and says how
/// fast they run undrawn, as the tests run them.
void replayPlaythroughs(Targets& targets);

}  // namespace bench
