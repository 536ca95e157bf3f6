#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/vorlostage/StageArtwork.h"

// The spring-rider stage gives seven moves and no more, so a tap that lands on the wrong thing is a move
// lost. Its artwork is held to that here.

namespace vorlo {
namespace {

/// Whether the boxes share a point, on an edge too: a tap between two that touch may go to either.
bool touch(const rt::Rect& a, const rt::Rect& b) {
  return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
}

class CentaurStage : public StageArtwork {
 protected:
  CentaurStage() : StageArtwork(22) {}
};

TEST_F(CentaurStage, NoTwoOfTheSevenTargetsTouch) {
  // Each as it is when it can be tapped: the bud in bloom, the strawberry rolled in, the bush either way.
  game.part("tsubomi_mc").gotoAndStop(24);
  game.part("ichigo_mc").gotoAndStop(24);
  const std::vector<std::string> targets{"kuwae_hana_tap", "kakure_hana_mc",     "tsubomi_mc",
                                         "ichigo_mc",      "funsui_mc.tap_area", "sh_tap"};
  for (const char* bushLabel : {"FRAME_DEFAULT", "FRAME_GASAGOSO"}) {
    game.part("bush_mc").gotoAndStop(bushLabel);
    std::vector<std::string> all = targets;
    all.emplace_back("bush_mc");
    for (std::size_t i = 0; i < all.size(); ++i) {
      for (std::size_t j = i + 1; j < all.size(); ++j) {
        EXPECT_FALSE(touch(box(all[i]), box(all[j]))) << all[i] << " and " << all[j] << " at " << bushLabel;
      }
    }
  }
}

TEST_F(CentaurStage, TheCentaurRestsWhereAGiftCanReachHim) {
  // Between the header and the item bar, at the start and after each of the six steps.
  const rt::Rect play{0, 100, 640, 890};
  for (const int rest : {2, 19, 37, 54, 71, 88, 104}) {
    game.part("kenta_mc").gotoAndStop(rest);
    const rt::Point middle = box("kenta_mc").center();
    EXPECT_TRUE(play.contains(middle)) << "at frame " << rest;
  }
}

}  // namespace
}  // namespace vorlo
