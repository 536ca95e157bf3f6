#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/vorlostage/StageArtwork.h"

// The park's rules lean on its pictures: which clip lies over which target, where the brother waits, and on
// which frames the clips call back. These hold the artwork to that.

namespace vorlo {
namespace {

class ParkStage : public StageArtwork {
 protected:
  explicit ParkStage(Moment moment = Moment::PLAYING) : StageArtwork(24, moment) {}

  /// Frames from starting the clip on frame 2 until that callback is made.
  int framesUntilCall(const std::string& clip, const std::string& callback) {
    game.callsMade.clear();
    game.part(clip).show();
    game.part(clip).gotoAndPlay(2);
    for (int frames = 1; frames <= 200; ++frames) {
      game.run();
      if (std::ranges::find(game.callsMade, callback) != game.callsMade.end()) return frames;
    }
    return -1;
  }
};

/// The park as it is laid out, the heroes at the start of their idle sway.
class ParkLayout : public ParkStage {
 protected:
  ParkLayout() : ParkStage(Moment::LAID_OUT) {}
};

TEST_F(ParkLayout, NothingThatCanLieOverATargetCoversOne) {
  const std::vector<std::string> targets{
      "shiso_mc",     "tree_leaves_tap", "tree_body_tap", "bananakawa_mc",   "ojisan_benchi", "gomibako_red",
      "uma1_mc",      "bell_fall",       "uekomi_mc",     "otouto_benchi",   "sunaba_tap",    "kaitenKyu_tap",
      "yuto_standby", "otouto_standby",  "hato_default",  "kaitenKyu_speed3"};
  const std::vector<std::string> coverers{"start_fukidashi", "uma1_mc",         "hato_default",
                                          "gomibako_red",    "sh_standby_left", "sh_standby_center",
                                          "sh_standby_right"};
  game.part("start_fukidashi").gotoAndStop(9);
  game.part("bell_fall").gotoAndStop(14);
  for (const std::string& over : coverers) {
    for (const std::string& target : targets) {
      if (over == target) continue;
      EXPECT_FALSE(overlap(box(over), box(target))) << over << " over " << target;
    }
  }
}

TEST_F(ParkStage, EachTargetTakesThePressesAtItsMiddle) {
  const auto takesItsPress = [this](const char* target) { return reaches(pressed(target), target); };
  // While Yuto hides: the skin at the tree and the trunk both. The brother hides behind the paper, so only
  // what shows of him counts, which the playthrough taps.
  for (const char* shown : {"bananakawa_mc", "otouto_standby", "bell_fall"}) game.part(shown).show();
  game.part("bell_fall").gotoAndStop(14);
  for (const char* target : {"shiso_mc", "tree_leaves_tap", "tree_body_tap", "bananakawa_mc", "ojisan_benchi",
                             "gomibako_red", "uma1_mc", "bell_fall", "uekomi_mc", "sunaba_tap",
                             "kaitenKyu_tap", "otouto_standby", "hato_default"}) {
    EXPECT_TRUE(takesItsPress(target)) << target;
  }
  // Found, he stands before the trunk, which no longer answers.
  game.part("bananakawa_mc").hide();
  game.part("yuto_standby").show();
  EXPECT_TRUE(takesItsPress("yuto_standby"));
}

TEST_F(ParkStage, TheFoundChildrenAndTheHeroStandWhereTheirScreensShowThem) {
  const rt::Rect centre{0, 100, 640, 890};
  for (const char* child : {"otouto_standby", "yuto_standby", "bananakawa_mc"}) {
    EXPECT_TRUE(centre.contains(box(child).center())) << child;
  }
  EXPECT_FALSE(inside(box("sh_standby_center"), box("itemUse_tree")))
      << "the peel dropped on the hero must be able to miss the tree";
}

TEST_F(ParkStage, TheClipsCallBackOnTheirFrames) {
  EXPECT_EQ(framesUntilCall("uma2_mc", "call_endUmaPlay"), 43);
  EXPECT_EQ(framesUntilCall("uma3_mc", "call_endUmaPlay"), 43);

  rt::Clip& clock = game.part("clock_mc");
  clock.gotoAndStop("FRAME_BELL_PLAY");
  EXPECT_EQ(game.part("clock_mc._in").totalFrames(), 85);
  rt::Clip& seesaw = game.part("shiso_mc");
  seesaw.gotoAndStop("FRAME_SH");
  EXPECT_EQ(game.part("shiso_mc._in").totalFrames(), 41);
  EXPECT_NE(game.find("gomibako_red._in"), nullptr);
}

}  // namespace
}  // namespace vorlo
