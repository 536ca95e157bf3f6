#include "harness/ScoreRunSolver.h"

#include <algorithm>
#include <limits>

namespace vorlo::scorerun {
namespace {

constexpr int kStep = 4;  // the hero's speed, a pixel count per frame

bool hit(const std::vector<ScoreRun::Meeting>& meetings, int x, int y) {
  const rt::Point hero{static_cast<double>(x), static_cast<double>(y)};
  return std::ranges::any_of(meetings, [&](const ScoreRun::Meeting& m) { return ScoreRun::hits(m, hero); });
}

}  // namespace

Course survey(ScoreRun& run, int y) {
  Course course;
  ScoreRun::Outcome outcome = ScoreRun::Outcome::Going;
  while (outcome != ScoreRun::Outcome::Won) outcome = run.stepUnmet(y, course.emplace_back());
  return course;
}

std::optional<int> firstHit(const Course& course, int x, int y) {
  for (int t = 0; t < std::ssize(course); ++t)
    if (hit(course[t], x, y)) return t;
  return std::nullopt;
}

std::optional<int> firstHitHolding(const Course& course, int start, int way, int left, int right, int y) {
  int x = std::clamp(start + way * kStep, left, right);
  for (int t = 0; t < std::ssize(course); ++t) {
    if (hit(course[t], x, y)) return t;
    x = std::clamp(x + way * kStep, left, right);
  }
  return std::nullopt;
}

// Breadth over the steps: for each place and last move, the fewest turns that reach it alive.
std::optional<Route> solve(const Course& course, int start, int left, int right, int y) {
  const int width = right - left + 1, steps = static_cast<int>(course.size());
  constexpr int kNever = std::numeric_limits<int>::max();
  struct Cell {
    int turns = kNever;
    int from = -1;  // the place index and move before, packed
  };
  std::vector<std::vector<Cell>> cells(steps, std::vector<Cell>(width * 3));
  const auto index = [&](int x, int move) { return (x - left) * 3 + move + 1; };
  for (int move : {-1, 1}) {
    const int x = std::clamp(start + move * kStep, left, right);
    if (!hit(course[0], x, y)) cells[0][index(x, move)] = {0, -1};
  }
  for (int t = 0; t + 1 < steps; ++t) {
    for (int x = left; x <= right; ++x) {
      for (int last = -1; last <= 1; ++last) {
        const Cell& here = cells[t][index(x, last)];
        if (here.turns == kNever) continue;
        for (int move = -1; move <= 1; ++move) {
          const int next = std::clamp(x + move * kStep, left, right);
          Cell& there = cells[t + 1][index(next, move)];
          const int turns = here.turns + (move != last);
          if (turns < there.turns && !hit(course[t + 1], next, y)) there = {turns, index(x, last)};
        }
      }
    }
  }
  const auto& end = cells.back();
  const auto best = std::ranges::min_element(end, {}, &Cell::turns);
  if (best->turns == kNever) return std::nullopt;
  Route route(steps);
  int at = static_cast<int>(best - end.begin());
  for (int t = steps - 1; t >= 0; --t) {
    route[t] = at % 3 - 1;
    at = cells[t][at].from;
  }
  return route;
}

std::string playthroughLines(const Route& route) {
  std::string lines;
  for (std::size_t i = 0; i < route.size();) {
    std::size_t j = i;
    while (j < route.size() && route[j] == route[i]) ++j;
    const std::string frames = std::to_string(j - i);
    if (route[i] == 0)
      lines += "wait " + frames + "\n";
    else
      lines +=
          std::string("hold /action1Ctrl.") + (route[i] < 0 ? "left" : "right") + "_btn " + frames + "\n";
    i = j;
  }
  return lines;
}

}  // namespace vorlo::scorerun
