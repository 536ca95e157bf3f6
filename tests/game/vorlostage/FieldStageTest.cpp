#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/vorlostage/StageArtwork.h"

// The overgrown field's rules look up parts by names built at run time and test drops against the boxes of
// its pictures, so what decides play lies in the artwork. These hold it to what the rules need.

namespace vorlo {
namespace {

class FieldStage : public StageArtwork {
 protected:
  FieldStage() : StageArtwork(26) {}

  /// Whether a press at the middle of `at` comes to that part, or to something inside it.
  bool takesItsPress(std::string_view path, std::string_view at = {}) const {
    return reaches(pressed(at.empty() ? path : at), path);
  }
};

TEST_F(FieldStage, DropZonesAreTheirOwn) {
  // The field's rule comes first, so a tree zone reaching into it would make a crop circle of every mowing.
  EXPECT_FALSE(overlap(box("itemUse_area_tree"), box("kusa_field")));

  // Water and lunch on the hero come before the dish, wherever he has last weeded.
  rt::Clip& hero = game.part("kusa_field.sh");
  hero.gotoAndStop("FRAME_KUSANUKI");
  for (int i = 0; i < 15; ++i) {
    const rt::Clip& clump = game.part("kusa_field.kusa" + std::to_string(i));
    hero.setX(clump.x() - 42);
    hero.setY(clump.y());
    EXPECT_FALSE(inside(box("itemUse_area_esacase"), box("kusa_field.sh"))) << "beside kusa" << i;
  }
}

TEST_F(FieldStage, WhatLiesOverTheTargetsLetsThemBeTapped) {
  const std::vector<std::string> dog{"inu_guttari",   "inu_drink",  "inu_hungry",  "inu_eat",  "inu_dash",
                                     "inu_cannotEat", "inu_toujou", "inu_working", "inu_clear"};
  for (const std::string& shown : dog) {
    for (const std::string& other : dog) game.part(other).setVisible(other == shown);
    rt::Clip& clip = game.part(shown);
    for (int frame = 1; frame <= clip.totalFrames(); ++frame) {
      clip.gotoAndStop(frame);
      clip.show();
      EXPECT_TRUE(takesItsPress("esacase_mc")) << shown << " frame " << frame;
    }
  }

  // The cutter lying where it mowed leaves the lunch and the bottle to be picked up.
  game.part("kakushiKusa").hide();
  rt::Clip& mower = game.part("kusakariki_tree");
  mower.show();
  mower.gotoAndStop(mower.totalFrames());
  EXPECT_TRUE(takesItsPress("kusakariki_tree", "kusakariki_tree.tap_area"));
  EXPECT_TRUE(takesItsPress("bento_mc"));
  EXPECT_TRUE(takesItsPress("suito_mc"));
}

TEST_F(FieldStage, EveryNameTheRulesBuildIsThere) {
  rt::Clip& field = game.part("kusa_field");
  for (int frame = 1; frame <= field.totalFrames(); ++frame) {
    field.gotoAndStop(frame);
    for (int i = 0; i < 15; ++i)
      EXPECT_NE(game.find("kusa_field.kusa" + std::to_string(i)), nullptr)
          << "kusa" << i << " frame " << frame;
    EXPECT_NE(game.find("kusa_field.sh"), nullptr) << "frame " << frame;
  }
  EXPECT_EQ(field.totalFrames(), 5);
  EXPECT_EQ(game.part("kusa_field.kusa0").totalFrames(), 72);

  for (int cow = 1; cow <= 3; ++cow) {
    for (const char* clip : {"_toujou", "_toKusa", "_eat"}) {
      EXPECT_NE(game.find("ushi" + std::to_string(cow) + clip), nullptr) << "cow " << cow << clip;
    }
  }

  rt::Clip& hero = game.part("kusa_field.sh");
  for (const char* label : {"FRAME_STANDBY", "FRAME_KUSANUKI", "FRAME_DRINK"}) {
    hero.gotoAndStop(label);
    EXPECT_EQ(game.find("kusa_field.sh._in") != nullptr, std::string(label) != "FRAME_STANDBY") << label;
  }
  rt::Clip& dish = game.part("esacase_mc");
  for (const char* label : {"FRAME_NONE", "FRAME_SUITO", "FRAME_BENTO"})
    EXPECT_GT(dish.frameOf(label), 0) << label;

  for (const char* path : {"ufo_mc", "sh_eat", "sh_kusa_bad"}) {
    rt::Clip& clip = game.part(path);
    const std::string inner = std::string(path) + (std::string(path) == "ufo_mc" ? ".light_mc" : ".suito_mc");
    for (int frame = 1; frame <= clip.totalFrames(); ++frame) {
      clip.gotoAndStop(frame);
      EXPECT_NE(game.find(inner), nullptr) << inner << " frame " << frame;
    }
  }
  EXPECT_GT(game.part("ufo_mc.light_mc").frameOf("FRAME_CLOSE"), 36);

  rt::Clip& mower = game.part("kusakariki_tree");
  mower.gotoAndStop(mower.totalFrames());
  EXPECT_NE(game.find("kusakariki_tree._in.kusa"), nullptr);
  EXPECT_NE(game.find("kusakariki_tree._in._in"), nullptr);
}

}  // namespace
}  // namespace vorlo
