#pragma once

#include "bench/Meters.h"

namespace bench {

/// Goes round every screen and stage, drawing each, to see whether memory grows.
void changeScenes(Targets& targets);

}  // namespace bench
