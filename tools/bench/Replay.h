#pragma once

#include "bench/Meters.h"

namespace bench {

/// Plays the playthroughs with the real renderer and prints a row for each screen and stage; then times them
/// as the tests run them, undrawn.
void replayPlaythroughs(Targets& targets);

}  // namespace bench
