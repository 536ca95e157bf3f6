#pragma once

#include <string_view>

#include "bench/Meters.h"

namespace bench {

/// Plays the playthroughs with the real renderer and prints a row for each screen and stage, and says how
/// fast they run undrawn, as the tests run them. With a `word`, only the files named with it, and only the
/// places that they reach.
void replayPlaythroughs(Targets& targets, std::string_view word = {});

}  // namespace bench
