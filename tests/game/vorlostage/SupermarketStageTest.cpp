#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/vorlostage/StageArtwork.h"

// Much of the supermarket's play lies in its pictures: which screen holds what, where the cart can take a
// drop, which presses reach the egg packs and the coin, and the labels that the code looks up by name at run
// time.

namespace vorlo {
namespace {

/// How much of `a` lies under `b`, from 0 to 1.
double covered(const rt::Rect& a, const rt::Rect& b) {
  const rt::Rect both = a.intersected(b);
  return both.width <= 0 || both.height <= 0 ? 0 : both.width * both.height / (a.width * a.height);
}

class SupermarketStage : public StageArtwork {
 protected:
  SupermarketStage() : StageArtwork(25) {}

  /// A point of the part's box, on a grid, where a press reaches the part.
  std::optional<rt::Point> pressable(std::string_view path) const {
    const rt::Rect r = box(path);
    for (double y = r.top() + 2; y < r.bottom(); y += 4) {
      for (double x = r.left() + 2; x < r.right(); x += 4) {
        if (reaches(pressedAt({x, y}), path)) return rt::Point{x, y};
      }
    }
    return std::nullopt;
  }
};

TEST_F(SupermarketStage, EachScreenHoldsItsOwnCounters) {
  const std::vector<std::pair<std::vector<std::string>, int>> screens{
      {{"otouto_looking", "okashi_mc", "okashi_tap", "regi_tap", "itemUse_regi", "baloon_tap",
        "itemUse_baloons"},
       0},
      {{"tamanegi_tap", "tomato_tap", "piman_tap", "potato_tap", "ninjin_tap", "dorian_tap", "tamago0",
        "tamago14", "tamago_tap", "sale_tamago", "itemUse_flagStand_tamago"},
       1},
      {{"niku_tap", "toriniku_tap", "gyuniku_tap", "sale_niku", "itemUse_flagStand_niku", "shishoku_tap",
        "kani_mc", "unagi_mc", "sakana_mc"},
       2}};
  game.part<rt::DisplayObject>("sale_tamago").show();
  const auto arrow = [this](std::string_view path) {
    const rt::DisplayObject& button = game.part<rt::DisplayObject>(path);
    return button.bounds(*button.parent());
  };
  const rt::Rect left = arrow("/left_btn"), right = arrow("/right_btn");
  for (const auto& [paths, screen] : screens) {
    for (const std::string& path : paths) {
      const rt::Point middle = box(path).center();
      EXPECT_GE(middle.x, 640 * screen) << path;
      EXPECT_LT(middle.x, 640 * (screen + 1)) << path;
      EXPECT_GT(middle.y, 100) << path << " under the header";
      EXPECT_LT(middle.y, 990) << path << " under the item bar";
      for (const rt::Rect& button : {left, right}) {
        EXPECT_LT(
            covered(box(path), rt::Rect{button.x + 640 * screen, button.y, button.width, button.height}),
            0.25)
            << path << " under a scroll arrow";
      }
    }
  }
  EXPECT_FALSE(overlap(box("sale_niku"), box("niku_tap"))) << "the flag would hide the meat it guards";
  EXPECT_FALSE(overlap(box("itemUse_flagStand_niku"), box("itemUse_flagStand_tamago")));
}

// A drop lands on the first area whose rule applies: a shelf's own area puts its good back, so the cart must
// keep a point of its own on every screen.
TEST_F(SupermarketStage, TheCartKeepsAPointOutsideEveryShelfOnEachScreen) {
  std::vector<std::string> areas{"itemUse_tamago_left", "itemUse_tamago_center", "itemUse_tamago_right"};
  for (const char* good :
       {"tamanegi", "tomato", "niku", "piman", "potato", "ninjin", "dorian", "toriniku", "gyuniku", "okashi"})
    areas.push_back(std::string(good) + "_tap");
  rt::DisplayObject& cart = game.part<rt::DisplayObject>("sh_cart");
  for (const char* marker : {"shMarkar_left", "shMarkar_center", "shMarkar_right"}) {
    cart.setX(game.part<rt::DisplayObject>(marker).x());
    const rt::Rect r = box("sh_cart");
    bool free = false;
    for (double y = r.top(); y < r.bottom() && !free; y += 8) {
      for (double x = r.left(); x < r.right() && !free; x += 8) {
        free = true;
        for (const std::string& area : areas) free = free && !box(area).contains({x, y});
      }
    }
    EXPECT_TRUE(free) << "at " << marker;
  }
}

TEST_F(SupermarketStage, EveryEggPackThePullAndTheLyingCoinTakeTheirPresses) {
  for (int i = 0; i < 15; ++i) EXPECT_TRUE(pressable("tamago" + std::to_string(i))) << "tamago" << i;
  EXPECT_TRUE(pressable("tamago_tap"));

  rt::Clip& coin = game.part("coin_mc");
  coin.show();
  coin.gotoAndStop(10);
  EXPECT_FALSE(pressable("coin_mc")) << "a falling coin takes no press";
  coin.gotoAndPlay(28);
  game.run(1);
  ASSERT_EQ(coin.currentFrame(), 29);
  EXPECT_TRUE(pressable("coin_mc")) << "the coin lies beneath the balloons' area";
}

TEST_F(SupermarketStage, TheShopAndItsStaffTakeNoTouches) {
  for (const char* path : {"shop_door", "staff_regi", "staff_regi_pi", "staff_regi_pi2", "staff_regi_ok",
                           "staff_regi_ng", "staff_fukidashi", "regi_mc", "staff_niku", "baloons_mc",
                           "sh_cart", "obatari_mc", "tamago_crash_mc"}) {
    game.part<rt::DisplayObject>(path).show();
    EXPECT_FALSE(reaches(pressed(path), path)) << path;
  }
}

// The code names these at run time, from item names and list entries.
TEST_F(SupermarketStage, EveryLabelThatTheCodeBuildsIsThere) {
  const auto expectLabels = [this](std::string_view path, const std::vector<std::string>& labels) {
    const rt::Clip& clip = game.part(path);
    for (const std::string& label : labels) EXPECT_NO_THROW(clip.frameOf(label)) << path << " " << label;
  };
  rt::Clip& hero = game.part("sh_cart.sh");
  expectLabels("sh_cart.sh",
               {"FRAME_STANDBY", "FRAME_WALK", "FRAME_HAPPY", "FRAME_EAT", "FRAME_NO", "FRAME_TAMAGO_BAD"});
  for (const char* acting : {"FRAME_EAT", "FRAME_NO", "FRAME_TAMAGO_BAD"}) {
    hero.gotoAndStop(acting);
    EXPECT_TRUE(game.part("sh_cart.sh._in").restsOnFrameOne()) << acting;
  }
  hero.gotoAndStop("FRAME_NO");
  expectLabels("sh_cart.sh._in._item", {"FRAME_SHIROTAMAGO", "FRAME_PIMAN", "FRAME_NINJIN", "FRAME_POTATO",
                                        "FRAME_TORINIKU", "FRAME_GYUNIKU", "FRAME_OKASHI"});
  expectLabels("sh_cart.item._in", {"FRAME_TAMANEGI", "FRAME_TOMATO", "FRAME_NIKU", "FRAME_TAMAGO"});
  expectLabels("sh_cart.fukidashi._in",
               {"FRAME_TAMANEGI", "FRAME_TOMATO", "FRAME_NIKU", "FRAME_TAMAGO", "FRAME_REGI"});
  expectLabels("regi_mc", {"FRAME_1000", "FRAME_1100", "FRAME_OK", "FRAME_NG"});
  expectLabels("staff_fukidashi._in", {"FRAME_1000", "FRAME_1100"});
  expectLabels("sakana_mc", {"FRAME_ABARE"});
  for (int i = 0; i < 15; ++i) expectLabels("tamago" + std::to_string(i), {"FRAME_WHITE", "FRAME_RED"});
  for (int i = 0; i < 12; ++i)
    EXPECT_NE(game.find("tamago_crash_mc.tamago" + std::to_string(i)), nullptr) << i;
}

TEST_F(SupermarketStage, TheRegisterAndTheEndHaveTheirLengths) {
  // The five-goods run shows the bill on 221 and the sweets on 223.
  EXPECT_GE(game.part("staff_regi_pi").totalFrames(), 223);
  EXPECT_EQ(game.part("staff_regi_pi2").totalFrames(), 180);
  EXPECT_EQ(game.part("clear_mc").totalFrames(), 1);
  EXPECT_EQ(game.part("staff_niku").totalFrames(), 2);
  // The parked cart is hidden as he leaves, so the brother rides in the leaving clip itself.
  EXPECT_NE(game.find("sh_regi_clear.otouto"), nullptr);
  for (const char* path : {"okashi_enter_mc", "otouto_okashi_kago", "coin_mc", "baloons_mc._in2",
                           "obatari_mc", "tamago_crash_mc", "sh_regi_clear", "whiteFade_mc"})
    EXPECT_TRUE(game.part(path).restsOnFrameOne()) << path;
}

}  // namespace
}  // namespace vorlo
