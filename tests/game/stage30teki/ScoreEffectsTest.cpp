/*
 * Runs the sparkle, the pass points and the bonus through their whole lives inside a session that
 * stands in stage 30. The three share one protocol: `_set` starts an effect or refuses its
 * argument, `play_loop` moves it on by one step, and `_isActive` turns false once it is over. The
 * tests pin position, scale and length of life in steps.
 */
#include <gmock/gmock.h>

#include "game/stage30teki/ScoreEffects.h"
#include "harness/GameSession.h"
#include "runtime/display/TextField.h"

// The three effects of the score run, made as the stage makes them.

namespace vorlo {
namespace {

class ScoreEffects : public testing::Test {
 protected:
  ScoreEffects() { game.enterStage(30); }

  /// Steps until it goes idle; how many steps it was busy.
  template <class Effect>
  static int life(Effect& effect) {
    int steps = 0;
    // The cap of 1000 turns an effect that never ends into a wrong count instead of a hang.
    for (; effect._isActive() && steps < 1000; ++steps) effect.play_loop();
    return steps;
  }

  harness::GameSession game;
};

TEST_F(ScoreEffects, ASparkleTrailsBehindTheHero) {
  const rt::BitmapData picture = rt::BitmapData::fromLibrary("IMG_KiraEffect");
  std::set<double> scales;
  for (int m : {4, 0, -4}) {
    // Scale and jitter may differ between runs, so twelve are tried per direction and checked
    // against ranges.
    for (int run = 0; run < 12; ++run) {
      KiraEffect sparkle(picture);
      sparkle._set(m);
      // In fifteenths: a third gives 5, two thirds 10.
      scales.insert(std::round(sparkle.children().front()->scaleX() * 15));
      const double y = sparkle.y();
      sparkle.play_loop();
      EXPECT_EQ(sparkle.y(), y - 2);
      while (sparkle.moveCnt() < KiraEffect::MOVE_CNT_MAX) sparkle.play_loop();
      EXPECT_LE(sparkle.alpha(), 0.0) << "faded out";
      if (m > 0) {
        EXPECT_GT(sparkle.x(), 0);
      } else if (m < 0) {
        EXPECT_LT(sparkle.x(), 0);
      } else {
        EXPECT_LE(std::abs(sparkle.x()), KiraEffect::MOVE_CNT_MAX) << "only its jitter";
      }
      // Reaching the maximum count does not end it; the step after does.
      sparkle.play_loop();
      EXPECT_FALSE(sparkle._isActive()) << "49 steps in all";
    }
  }
  EXPECT_THAT(scales, testing::IsSubsetOf({5.0, 6.0, 7.0, 8.0, 9.0, 10.0})) << "a third to two thirds";
}

TEST_F(ScoreEffects, PassPointsRiseAndReuseTheirPicture) {
  std::vector<rt::BitmapData> pictures;
  for (const char* name : {"IMG_KiraEffect", "IMG_StageIcon30", "IMG_KiraEffect"})
    pictures.push_back(rt::BitmapData::fromLibrary(name));
  PointEffect effect;
  effect._init(pictures);
  // Three pictures make 0 to 2 the valid indices.
  effect._set(3);
  EXPECT_FALSE(effect._isActive()) << "there is no fourth picture";
  effect._set(0);
  const rt::DisplayObject* shown = effect.children().front().get();
  // 29 steps to -232 average 8 px upwards a step.
  for (int i = 0; i < 29; ++i) effect.play_loop();
  EXPECT_EQ(effect.y(), -232);
  EXPECT_EQ(life(effect), 61 - 29);
  effect._set(1);
  EXPECT_EQ(effect.children().size(), 1u);
  EXPECT_EQ(effect.children().front().get(), shown) << "the same element shows the new picture";
  EXPECT_EQ(dynamic_cast<const rt::Bitmap&>(*shown).bitmapData(), pictures[1]);
}

TEST_F(ScoreEffects, ABonusGrowsStandsAndFades) {
  BonusEffect bonus;
  bonus._set(-1);
  EXPECT_FALSE(bonus._isActive());
  bonus._set(105);
  EXPECT_EQ(bonus.textField("_text").text(), "+105");
  EXPECT_EQ(bonus.scaleX(), 0.5);
  for (int step = 1; step <= 4; ++step) bonus.play_loop();
  EXPECT_EQ(bonus.scaleX(), 1);
  bonus.play_loop();
  EXPECT_EQ(bonus.scaleX(), 1) << "exactly, from its fifth step";
  EXPECT_EQ(bonus.y(), 0) << "it stands where it was put";
  // Five of the 61 steps are spent above, so 56 remain.
  EXPECT_EQ(life(bonus), 61 - 5);
}

}  // namespace
}  // namespace vorlo
