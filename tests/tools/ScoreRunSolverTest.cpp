#include <gtest/gtest.h>

#include "harness/ScoreRunSolver.h"

namespace vorlo::scorerun {
namespace {

constexpr int kRow = 700;
const Field kField{320, 0, 640, kRow};

/// A wall across the hero's row from step 40 to 59, open from x 200 to 300: a hero at 211 to 288 gets by.
Course wallWithGap(bool open = true) {
  Course course(60);
  for (int t = 40; t < 60; ++t) {
    course[t].push_back({{-200, 650, 400, 100}, {-200, 650, 400, 100}});
    if (!open) course[t].push_back({{200, 650, 100, 100}, {200, 650, 100, 100}});
    course[t].push_back({{300, 650, 700, 100}, {300, 650, 700, 100}});
  }
  return course;
}

TEST(ScoreRunSolver, TheRouteKeepsToTheMiddleOfTheGapAndItsSlackIsCountedInFrames) {
  const Course course = wallWithGap();
  EXPECT_TRUE(firstHit(course, holding(course, 0), kField)) << "standing where he starts";
  const auto solution = solve(course, kField);
  ASSERT_TRUE(solution);
  EXPECT_FALSE(firstHit(course, solution->route, kField));
  // The hero's places from 212 to 288 are 20 moves of 4 px: the middle keeps 9 moves from either side.
  EXPECT_EQ(solution->margin, 9);
  EXPECT_GT(solution->statesSearched, 0);
  EXPECT_EQ(playthroughLines(solution->route).substr(0, 4), "hold") << "it walks left, once, and waits";
  EXPECT_EQ(slack(course, solution->route, kField), 9);
  // At the gap's very edge, a release one frame late is hit.
  Route tight(60, 0);
  std::fill(tight.begin(), tight.begin() + 27, -1);
  EXPECT_EQ(slack(course, tight, kField), 0);
  EXPECT_EQ(slack(course, holding(course, -1), kField), -1) << "a route that loses";
}

TEST(ScoreRunSolver, AWallWithoutAGapHasNoWayThrough) { EXPECT_FALSE(solve(wallWithGap(false), kField)); }

}  // namespace
}  // namespace vorlo::scorerun
