#include <gtest/gtest.h>

#include "game/vorlostage/MirrorRoom.h"

namespace vorlo {
namespace {

// Frames 1-8 of the walking figure face up, then round clockwise; y grows down the screen.
TEST(MirrorRoom, TheHeroFacesTheWayHeWalks) {
  struct Case {
    int dx, dy, frame;
  };
  for (const Case c :
       {Case{0, -300, 1},
        {200, -200, 2},
        {300, 0, 3},
        {200, 200, 4},
        {0, 300, 5},
        {-200, 200, 6},
        {-300, 0, 7},
        {-200, -200, 8},
        {0, 0, 3},
        // Either side of the bounds between sectors, at 22 and 67 degrees past left.
        {-1000, -383, 7},
        {-1000, -410, 8},
        {-1000, -2300, 8},
        {-1000, -2400, 1},
        // The runs of the rooms: up and left to the left mirror, up and right to the right one.
        {-190, -240, 8},
        {190, -240, 2}}) {
    EXPECT_EQ(WalkRoom::facing(c.dx, c.dy), c.frame) << c.dx << ", " << c.dy;
  }
}

}  // namespace
}  // namespace vorlo
