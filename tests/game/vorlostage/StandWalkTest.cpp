#include <gtest/gtest.h>

#include <utility>

#include "game/vorlostage/StandWalk.h"

// The walk between the three stands, with stands at 100, 300 and 560 and steps of 40.

namespace vorlo {
namespace {

/// Steps until the walk ends; the frames it took and where it left the walker.
std::pair<int, int> walkOut(StandWalk& walk, int x) {
  int frames = 0;
  while (walk.walking() && frames < 100) {
    x = walk.step(x);
    ++frames;
  }
  return {frames, x};
}

TEST(StandWalk, FollowsTheScreenShownToItsStandAndEndsExactlyOnIt) {
  StandWalk walk({100, 300, 560}, 40, StandWalk::LEFT, 0);
  walk.showScreen(0);
  EXPECT_FALSE(walk.follow(0)) << "the same screen is no change";

  ASSERT_TRUE(walk.follow(1));
  EXPECT_TRUE(walk.walking());
  EXPECT_TRUE(walk.headingRight());
  EXPECT_EQ(walk.at(), StandWalk::LEFT) << "he stands where he was until he arrives";
  // 200 / 40 = 5 steps, and the frame after the last one sets him on the stand.
  EXPECT_EQ(walkOut(walk, 100), std::make_pair(6, 300));
  EXPECT_EQ(walk.at(), StandWalk::CENTER);

  // 260 is not a whole number of steps: he is set on the stand all the same.
  ASSERT_TRUE(walk.follow(2));
  EXPECT_EQ(walkOut(walk, 300), std::make_pair(7, 560));
  ASSERT_TRUE(walk.follow(1));
  EXPECT_FALSE(walk.headingRight());
  EXPECT_EQ(walkOut(walk, 560), std::make_pair(7, 300));
}

TEST(StandWalk, GoesOutToASideOnlyFromTheCentre) {
  StandWalk walk({100, 300, 560}, 40, StandWalk::LEFT, 0);
  EXPECT_FALSE(walk.setOff(StandWalk::RIGHT));
  EXPECT_FALSE(walk.setOff(StandWalk::LEFT));
  ASSERT_TRUE(walk.setOff(StandWalk::CENTER));
  EXPECT_FALSE(walk.setOff(StandWalk::CENTER)) << "already on his way";

  // The screens may be numbered from -1, as where the centre is screen 0.
  StandWalk park({-560, 250, 890}, 25, StandWalk::CENTER, -1);
  park.showScreen(0);
  ASSERT_TRUE(park.follow(-1));
  EXPECT_EQ(walkOut(park, 250).second, -560);
  EXPECT_EQ(park.at(), StandWalk::LEFT);
}

}  // namespace
}  // namespace vorlo
