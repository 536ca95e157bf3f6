#include <gtest/gtest.h>

#include "harness/GameSession.h"
#include "runtime/display/DisplayObject.h"

namespace vorlo::zombie {
namespace {

// A phase lasts as long as its pieces take: a block at 5 pixels a frame is 17 frames.
TEST(GraveyardStage, EachPhaseLastsAsLongAsItsSlowestPiece) {
  harness::GameSession game;
  game.enterStage(4);
  const auto framesUntilMarker = [&] {
    int frames = 0;
    while (!game.part<rt::DisplayObject>("moveTap1").shown() && frames < 100) {
      game.run();
      ++frames;
    }
    return frames;
  };
  framesUntilMarker();
  game.finger.tap("moveTap1");
  EXPECT_FALSE(game.part<rt::DisplayObject>("moveTap1").shown());
  // Counted from the release, a frame after the press.
  EXPECT_EQ(framesUntilMarker(), 2 * 17 - 1) << "his step, then the zombies' steps toward him";
}

}  // namespace
}  // namespace vorlo::zombie
