#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/stage30teki/ScoreRun.h"

namespace vorlo::scorerun {

/// For each run step, the enemies in the hero's rows.
using Course = std::vector<std::vector<ScoreRun::Meeting>>;

/// Steps the run to its end with nobody on the field, which spends it. The hero's row is `y`.
Course survey(ScoreRun& run, int y);

/// The first step in which a hero who stands at `x` throughout is hit; none when he never is.
std::optional<int> firstHit(const Course& course, int x, int y);
/// The same for one who starts at `start` and holds one way (-1 left, 1 right) until the field's edge.
std::optional<int> firstHitHolding(const Course& course, int start, int way, int left, int right, int y);

/// The pad in each frame from the one that starts the run: -1 left, 0 neither, 1 right.
using Route = std::vector<int>;
/// A route through the whole run on a field from `left` to `right` that turns the fewest times, or none.
std::optional<Route> solve(const Course& course, int start, int left, int right, int y);

/// A route as a playthrough's `hold` and `wait` lines.
std::string playthroughLines(const Route& route);

}  // namespace vorlo::scorerun
