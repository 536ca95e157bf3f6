#include <gtest/gtest.h>

#include <string>

#include "game/vorlostage/StageArtwork.h"

// The crossbow stage names labels and inner clips at run time, tells the places apart by their boxes, and
// lays bolts and a rope over the apples that the player must still be able to press. These hold its
// pictures to that.

namespace vorlo {
namespace {

class CrossbowStage : public StageArtwork {
 protected:
  CrossbowStage() : StageArtwork(29) {}

  rt::Clip& clip(std::string_view path) const { return game.part(path); }

  /// Whether some corner of `inner`'s box lies outside `outer`'s.
  bool reachesOutside(std::string_view inner, std::string_view outer) const {
    const rt::Rect a = box(inner), b = box(outer);
    for (const rt::Point corner : {rt::Point{a.left(), a.top()}, rt::Point{a.right(), a.top()},
                                   rt::Point{a.left(), a.bottom()}, rt::Point{a.right(), a.bottom()}}) {
      if (!b.contains(corner)) return true;
    }
    return false;
  }
};

TEST_F(CrossbowStage, WhatTheCodeNamesIsThereOnEveryFrame) {
  rt::Clip& sh = clip("sh");
  for (const char* label : {"FRAME_STANDBY1", "FRAME_STANDBY2", "FRAME_STANDBY3", "FRAME_EAT1", "FRAME_EAT2",
                            "FRAME_EAT3", "FRAME_CRASH_BAD"}) {
    sh.gotoAndStop(label);
    EXPECT_NE(game.find("sh.ya"), nullptr) << label;
  }
  for (const char* label : {"FRAME_EAT1", "FRAME_EAT2", "FRAME_EAT3"}) {
    sh.gotoAndStop(label);
    EXPECT_NE(game.find("sh._in"), nullptr) << label;
  }
  for (int n = 0; n < 3; ++n) {
    const std::string bow = "bow" + std::to_string(n), ringo = "ringo" + std::to_string(n);
    EXPECT_EQ(clip(bow).frameOf("FRAME_START"), 7) << bow;
    EXPECT_EQ(clip(bow).totalFrames(), 7) << bow;
    clip(bow).gotoAndStop("FRAME_START");
    EXPECT_NE(game.find(bow + "._in"), nullptr) << bow;
    clip(ringo).gotoAndStop("FRAME_PUT");
    clip(ringo).gotoAndStop("FRAME_CRASH");
    EXPECT_NE(game.find(ringo + "._in"), nullptr) << ringo;
  }
  EXPECT_EQ(clip("nawa_mc").totalFrames(), 3);
}

// A drop on his head puts an apple back rather than feeding him, and each place keeps room of its own.
TEST_F(CrossbowStage, EachPlaceReachesPastTheOnesTestedBeforeIt) {
  EXPECT_TRUE(reachesOutside("ringo2", "itemUse_area_sh"));
  EXPECT_TRUE(reachesOutside("ringo1", "ringo2"));
  EXPECT_TRUE(reachesOutside("ringo0", "ringo1"));
}

// Everything that the volley shows, at its worst moment for the apples beneath it.
TEST_F(CrossbowStage, NothingOverAnAppleTakesItsPress) {
  for (int n = 0; n < 3; ++n) {
    const std::string i = std::to_string(n);
    clip("bow" + i).show();
    clip("bow" + i).gotoAndStop("FRAME_START");
    for (const std::string arrow : {"yaRingo", "yaStand"}) {
      clip(arrow + i).show();
      clip(arrow + i).gotoAndStop(n == 2 ? 12 : 15);
    }
  }
  for (const char* stuck : {"ya_stand0", "ya_stand1", "ya_after", "ya_after0", "ya_after1", "nawa_mc"})
    game.part<rt::DisplayObject>(stuck).show();
  clip("nawa_mc").gotoAndStop(3);

  // Over the whole of each apple's box, which is all of it a finger can press.
  for (const char* apple : {"ringo0", "ringo1", "ringo2"}) {
    const rt::Rect area = box(apple);
    for (int i = 1; i < 10; ++i) {
      for (int j = 1; j < 10; ++j) {
        const rt::Point point{area.left() + area.width * i / 10, area.top() + area.height * j / 10};
        const rt::DisplayObject* pressed = stage().hitTest(stage().matrix().map(point)).target;
        ASSERT_TRUE(pressed == game.find(apple) || (pressed && pressed->parent() == game.find(apple)))
            << apple << " at " << point.x << ", " << point.y;
      }
    }
  }
}

// A clip that the stage starts comes to rest where it ends, or hides again, and never plays round.
TEST_F(CrossbowStage, StartedClipsRestOrHide) {
  for (const char* after : {"ya_after0", "ya_after1"}) {
    clip(after).gotoAndPlay(2);
    game.run(60);
    EXPECT_TRUE(clip(after).visible()) << after;
    EXPECT_EQ(clip(after).currentFrame(), clip(after).totalFrames()) << after;
  }
  for (const char* arrow : {"yaRingo0", "yaRingo1", "yaStand0", "yaStand1"}) {
    clip(arrow).gotoAndPlay(2);
    game.run(30);
    EXPECT_FALSE(clip(arrow).visible()) << arrow;
    EXPECT_EQ(clip(arrow).currentFrame(), 1) << arrow;
  }
}

}  // namespace
}  // namespace vorlo
