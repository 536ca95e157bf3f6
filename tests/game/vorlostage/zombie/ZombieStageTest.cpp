#include <gtest/gtest.h>

#include "game/vorlostage/zombie/Grid.h"
#include "harness/GameSession.h"
#include "runtime/assets/ClipData.h"
#include "runtime/display/Clip.h"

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

// In the churchyard a zombie steps onto him in the turn that he steps onto the maracas. He has picked them
// up first, so they have left the board and lie nowhere under him.
TEST(GraveyardStage, APickupLeavesTheBoardInTheTurnThatHeIsSeized) {
  harness::GameSession game;
  game.enterStage(17);
  for (const int muki : {MUKI_UP, MUKI_LEFT, MUKI_RIGHT, MUKI_UP, MUKI_LEFT}) {
    const std::string marker = "moveTap" + std::to_string(muki);
    game.await(
        marker, [&] { return game.finger.canTap(marker); }, 60);
    game.finger.tap(marker);
  }
  game.await(
      "the seizure", [&] { return game.part<rt::DisplayObject>("sh_bad").shown(); }, 60);
  const auto& stage = *game.part<rt::DisplayObject>("plane_mc").parent();
  for (const auto& child : stage.children()) {
    const rt::Clip* piece = child->asClip();
    if (piece && piece->data().className == "Zombi_Item0") {
      EXPECT_FALSE(piece->shown());
    }
  }
}

}  // namespace
}  // namespace vorlo::zombie
