#include "harness/ScoreRunSolver.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace vorlo::scorerun {
namespace {

constexpr int kStep = 4;  // the hero's speed, a pixel count per frame

bool hit(const std::vector<ScoreRun::Meeting>& meetings, int x, int y) {
  const rt::Point hero{static_cast<double>(x), static_cast<double>(y)};
  return std::ranges::any_of(meetings, [&](const ScoreRun::Meeting& m) { return ScoreRun::hits(m, hero); });
}

int moved(int x, int move, const Field& field) {
  return std::clamp(x + move * kStep, field.left, field.right);
}

// Plays the route on from step `from`, where the hero stands at `x` before that step's move.
std::optional<int> firstHitFrom(const Course& course, const Route& route, const Field& field, int from,
                                int x) {
  for (int t = from; t < std::ssize(course); ++t) {
    x = moved(x, route[t], field);
    if (hit(course[t], x, field.y)) return t;
  }
  return std::nullopt;
}

/// For every step and place on the field, how many moves away the nearest place is that gets the hero hit,
/// up to `kFar`. Steps without enemies in the hero's rows are left empty: nothing there is near.
class Nearness {
 public:
  static constexpr int kFar = 64;

  Nearness(const Course& course, const Field& field) : field_(field), width_(field.right - field.left + 1) {
    moves_.resize(course.size());
    std::vector<std::uint8_t> hits(width_);
    for (std::size_t t = 0; t < course.size(); ++t) {
      if (course[t].empty()) continue;
      for (int x = field.left; x <= field.right; ++x) hits[x - field.left] = hit(course[t], x, field.y);
      if (std::ranges::none_of(hits, [](std::uint8_t h) { return h; })) continue;
      auto& row = moves_[t];
      row.resize(width_);
      for (int x = field.left; x <= field.right; ++x) {
        int j = 0;
        // A move past an edge ends on it.
        while (j < kFar && !hits[moved(x, j, field) - field.left] && !hits[moved(x, -j, field) - field.left])
          ++j;
        row[x - field.left] = static_cast<std::uint8_t>(j);
      }
    }
  }

  /// Whether a hero at `x` in step `t` could stand `margin` moves either way and not be hit.
  bool clear(int t, int x, int margin) const {
    const auto& row = moves_[t];
    return row.empty() || row[x - field_.left] > margin;
  }

 private:
  Field field_;
  int width_;
  std::vector<std::vector<std::uint8_t>> moves_;
};

// Breadth over the steps: for each place and last move, the fewest turns that reach it with the margin kept.
std::optional<Route> search(const Nearness& nearness, int steps, const Field& field, int margin,
                            long long& reached) {
  const int width = field.right - field.left + 1;
  constexpr std::uint16_t kNever = std::numeric_limits<std::uint16_t>::max();
  struct Cell {
    std::uint16_t turns = kNever;
    std::uint16_t from = 0;  // the place index and move before, packed
  };
  std::vector<std::vector<Cell>> cells(steps, std::vector<Cell>(width * 3));
  const auto index = [&](int x, int move) {
    return static_cast<std::uint16_t>((x - field.left) * 3 + move + 1);
  };
  // The run starts with a move.
  for (int move : {-1, 1}) {
    const int x = moved(field.start, move, field);
    if (nearness.clear(0, x, margin)) cells[0][index(x, move)] = {0, 0};
  }
  for (int t = 0; t + 1 < steps; ++t) {
    for (int x = field.left; x <= field.right; ++x) {
      for (int last = -1; last <= 1; ++last) {
        const Cell& here = cells[t][index(x, last)];
        if (here.turns == kNever) continue;
        ++reached;
        for (int move = -1; move <= 1; ++move) {
          const int next = moved(x, move, field);
          Cell& there = cells[t + 1][index(next, move)];
          const auto turns = static_cast<std::uint16_t>(here.turns + (move != last));
          if (turns < there.turns && nearness.clear(t + 1, next, margin)) there = {turns, index(x, last)};
        }
      }
    }
  }
  const auto& end = cells.back();
  const auto best = std::ranges::min_element(end, {}, &Cell::turns);
  if (best->turns == kNever) return std::nullopt;
  reached += std::ranges::count_if(end, [](const Cell& cell) { return cell.turns != kNever; });
  Route route(steps);
  int at = static_cast<int>(best - end.begin());
  for (int t = steps - 1; t >= 0; --t) {
    route[t] = at % 3 - 1;
    at = cells[t][at].from;
  }
  return route;
}

}  // namespace

Course survey(ScoreRun& run, int y) {
  Course course;
  ScoreRun::Outcome outcome = ScoreRun::Outcome::Going;
  while (outcome != ScoreRun::Outcome::Won) outcome = run.stepUnmet(y, course.emplace_back());
  return course;
}

std::optional<int> firstHit(const Course& course, const Route& route, const Field& field) {
  return firstHitFrom(course, route, field, 0, field.start);
}

std::optional<Solution> solve(const Course& course, const Field& field) {
  const Nearness nearness(course, field);
  const int steps = static_cast<int>(course.size());
  Solution solution;
  auto route = search(nearness, steps, field, 0, solution.statesSearched);
  if (!route) return std::nullopt;
  solution.route = std::move(*route);
  // The widest margin that still lets a route through, halving the doubt.
  int low = 0, high = Nearness::kFar;
  while (high - low > 1) {
    const int mid = (low + high) / 2;
    if (auto wider = search(nearness, steps, field, mid, solution.statesSearched)) {
      low = mid;
      solution.route = std::move(*wider);
    } else {
      high = mid;
    }
  }
  solution.margin = low;
  return solution;
}

int slack(const Course& course, const Route& route, const Field& field, int most) {
  if (firstHit(course, route, field)) return -1;
  const int steps = static_cast<int>(route.size());
  // Where the hero stands before each step's move.
  std::vector<int> before(steps);
  for (int t = 0, x = field.start; t < steps; x = moved(x, route[t], field), ++t) before[t] = x;
  for (int shift = 1; shift <= most; ++shift) {
    for (int change = 1; change < steps; ++change) {
      if (route[change] == route[change - 1]) continue;
      for (int way : {-1, 1}) {
        // Late, the move before goes on; early, the move after begins sooner, but never before the first.
        Route shifted = route;
        const int from = way < 0 ? std::max(1, change - shift) : change;
        const int to = way < 0 ? change : std::min(steps, change + shift);
        std::fill(shifted.begin() + from, shifted.begin() + to, route[way < 0 ? change : change - 1]);
        if (firstHitFrom(course, shifted, field, from, before[from])) return shift - 1;
      }
    }
  }
  return most;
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
