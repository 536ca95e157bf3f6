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

/// Where the hero stands before the run, the edges he cannot pass and his row.
struct Field {
  int start, left, right, y;
};

/// The pad in each frame from the one that starts the run: -1 left, 0 neither, 1 right.
using Route = std::vector<int>;
/// A route through the whole run: one move in each step.
inline Route holding(const Course& course, int way) { return Route(course.size(), way); }

/// The first step in which a hero who plays that route is hit; none when he never is.
std::optional<int> firstHit(const Course& course, const Route& route, const Field& field);

struct Solution {
  Route route;
  /// In every step the hero could stand that many of his moves to either side of the route and not be hit.
  int margin = 0;
  /// The places and last moves that the searches reached, summed over the steps and the searches.
  long long statesSearched = 0;
};
/// Of the routes that keep the widest margin, one that turns the fewest times; none when no route wins.
std::optional<Solution> solve(const Course& course, const Field& field);

/// How many frames each change of the pad can come early or late, one change at a time, and the route still
/// win: the least over the changes, counting up to `most`.
int slack(const Course& course, const Route& route, const Field& field, int most = 30);

/// A route as a playthrough's `hold` and `wait` lines.
std::string playthroughLines(const Route& route);

}  // namespace vorlo::scorerun
