#include <gtest/gtest.h>

#include <algorithm>

#include "game/vorlostage/StageArtwork.h"

// The rain stage's timing and its touches lie in its pictures: where the cloud starts, how its marks sit,
// what covers what. These hold them to what the rules need.

namespace vorlo {
namespace {

class RainStage : public StageArtwork {
 protected:
  explicit RainStage(Moment moment = Moment::PLAYING) : StageArtwork(28, moment) {}

  double x(std::string_view path) const { return game.part<rt::DisplayObject>(path).x(); }
};

/// Where the cloud starts: it moves from the stage's first step, while the title fades out.
class RainCloud : public RainStage {
 protected:
  RainCloud() : RainStage(Moment::LAID_OUT) {}
};

TEST_F(RainCloud, GivesTimeToActAndLeavesInTime) {
  constexpr double kStep = 6, kFps = 24;
  const double hero = x("sh_standby");
  const double head = x("amagumo_mc") + x("amagumo_mc.head");
  const double secondsToHead = (head - hero) / kStep / kFps;
  EXPECT_GT(secondsToHead, 4.5);
  EXPECT_LT(secondsToHead, 5.5);
  // With the head less than the wind's 50 px ahead of the middle, a late umbrella would never open.
  EXPECT_GT(x("amagumo_mc.middle") - x("amagumo_mc.head"), 56);

  const double right = box("amagumo_mc").right();
  EXPECT_LT((right + 120) / kStep / kFps, 100) << "the rainbow must come while the player still waits";
}

TEST_F(RainStage, TheStreetDarkensAsTheCloudComesAndClearsOnceItHasGone) {
  const auto gloom = [&] { return game.part("sky_gloom").alpha(); };
  EXPECT_EQ(gloom(), 0);
  game.finger.tap("door_tap");
  game.run(10);
  game.finger.tap("enter_tap");
  double darkest = 0;
  ASSERT_TRUE(game.until([&] {
    darkest = std::max(darkest, gloom());
    return game.part("niji_mc").visible();
  }));
  EXPECT_EQ(darkest, 1);
  EXPECT_EQ(gloom(), 0);
}

// The doorway lies under the door, which hides once it has been pressed.
TEST_F(RainStage, EveryTapTargetTakesItsOwnPresses) {
  for (const char* target : {"door_tap", "amagasa_tap"})
    EXPECT_EQ(pressed(target), game.find(target)) << target;
  game.part<rt::DisplayObject>("door_tap").hide();
  EXPECT_EQ(pressed("enter_tap"), game.find("enter_tap"));
}

TEST_F(RainStage, WhatTheCodeNamesIsThereOnEveryFrame) {
  rt::Clip& stand = game.part("kasatate_mc");
  for (int frame = 1; frame <= stand.totalFrames(); ++frame) {
    stand.gotoAndStop(frame);
    EXPECT_NE(game.find("kasatate_mc._in.amagasa_mc"), nullptr) << "stand frame " << frame;
  }
  rt::Clip& rain = game.part("amagumo_mc.ame_mc");
  EXPECT_EQ(rain.totalFrames(), 3);

  const rt::Clip& door = game.part("auto_door");
  EXPECT_EQ(door.frameOf("FRAME_CLOSED"), 1);
  EXPECT_GE(door.frameOf("FRAME_OPENING"), 2);
  EXPECT_LE(door.frameOf("FRAME_OPENING"), 8);
  EXPECT_EQ(door.frameOf("FRAME_OPENED"), 9);
  EXPECT_GE(door.frameOf("FRAME_CLOSING"), 10);
  EXPECT_LE(door.frameOf("FRAME_CLOSING"), 16);
  EXPECT_EQ(door.totalFrames(), 17);
}

}  // namespace
}  // namespace vorlo
