#include <gmock/gmock.h>

#include "game/stage30teki/ScoreRun.h"
#include "game/stage30teki/Teki.h"
#include "runtime/Studio.h"

// The run's numbers on a made-up field of small boxes, against a hero who stands at (320, 700).

namespace vorlo {
namespace {

// A box 20 wide and 20 high standing on its origin; one that shrinks to 5 wide on its second picture, near
// the hero's row, and keeps that.
constexpr auto kClips = R"(
main: {}
TekiKabuto: {parts: [{box: [-10, -20, 20, 20], color: red}]}
TekiOni:
  frames: 2
  parts:
    - {box: [0, -20, 30, 20], color: red, during: 1}
    - {box: [0, -20, 5, 20], color: red, during: 2}
)";

struct Heard : ScoreRun::Listener {
  void grazed(rt::Point, int) override { ++grazes; }
  void bonus(const Teki&, double, int points) override { bonuses.push_back(points); }
  void passed(const Teki&, double, int index) override { points.push_back(ScoreRun::POINT_ARRAY[index]); }
  int grazes = 0;
  std::vector<int> bonuses, points;
};

class ScoreRunRules : public rt::Studio {
 protected:
  ScoreRunRules() { holder = &show(kClips); }

  Teki& place(std::string_view kind, rt::Point at) {
    rt::Clip& art = holder->add<rt::Clip>(kind);
    auto teki = rt::make<Teki>(*TekiKind::find(kind), TekiArt::draw(art), at);
    holder->addChild(teki);
    art.removeFromParent();
    enemies.push_back(teki.get());
    return *teki;
  }

  /// Steps until the run is won or the hero hit, `m` his movement throughout.
  ScoreRun::Outcome play(ScoreRun& run, int m = 0, int steps = 2000) {
    ScoreRun::Outcome outcome = ScoreRun::Outcome::Going;
    for (int i = 0; i < steps && outcome == ScoreRun::Outcome::Going; ++i)
      outcome = run.step({320, 700, i == 0 ? 0 : m}, heard);
    return outcome;
  }

  rt::Clip* holder = nullptr;
  std::vector<Teki*> enemies;
  Heard heard;
};

TEST_F(ScoreRunRules, EnemiesComeInByTheBottomOfTheirArt) {
  Teki& high = place("TekiKabuto", {0, -101});
  Teki& level1 = place("TekiKabuto", {100, -100});
  Teki& level2 = place("TekiKabuto", {200, -100});
  ScoreRun run(enemies, -100, 1060);
  EXPECT_THAT(run.tekiVector(), testing::ElementsAre(&level1, &level2, &high))
      << "equal bottoms keep their order";
  EXPECT_EQ(run.appearanceStep(0), 0);
  EXPECT_EQ(run.appearanceStep(2), 33);

  run.step({320, 700}, heard);
  EXPECT_TRUE(level1._isActive());
  EXPECT_EQ(level1.y(), -97) << "in the field at its place, and fallen once";
  while (run.gameCnt() < 33) run.step({320, 700}, heard);
  EXPECT_FALSE(high._isActive());
  run.step({320, 700}, heard);
  ASSERT_TRUE(high._isActive());
  EXPECT_EQ(high.x(), 0);
  EXPECT_EQ(high.pictureBox().bottom() - 3, -100) << "its bottom on the top line as it came in";
}

TEST_F(ScoreRunRules, AnEmptyFieldIsWonAtOnceAndTheLastOneCountsInItsOwnStep) {
  ScoreRun empty({}, -100, 1060);
  EXPECT_EQ(empty.step({320, 700}, heard), ScoreRun::Outcome::Won);

  Teki& last = place("TekiKabuto", {0, 1080});  // its top, 1060, is not yet below the field
  ScoreRun run(enemies, -100, 1060);
  EXPECT_EQ(run.step({320, 700}, heard), ScoreRun::Outcome::Going);
  EXPECT_EQ(run.step({320, 700}, heard), ScoreRun::Outcome::Going) << "put away in this step";
  EXPECT_FALSE(last._isActive());
  EXPECT_EQ(run.step({320, 700}, heard), ScoreRun::Outcome::Won);
}

// How far to the side an enemy passes decides its points.
TEST_F(ScoreRunRules, PassPointsGoByTheDistance) {
  struct Case {
    int distance, points;
  };
  for (const Case& c : {Case{320, 1}, {319, 5}, {160, 5}, {159, 10}, {-159, 10}, {-320, 1}}) {
    enemies.clear();
    heard = {};
    place("TekiKabuto", {320.0 + c.distance, 600});
    ScoreRun run(enemies, -100, 1060);
    EXPECT_EQ(play(run), ScoreRun::Outcome::Won);
    EXPECT_THAT(heard.points, testing::ElementsAre(c.points)) << c.distance;
    EXPECT_EQ(heard.grazes, 0);
  }
}

// Grazed on the right, 22 px out; the box's left edge at 333 misses the hit box's 331.
TEST_F(ScoreRunRules, AGrazePaysForTheSpeedsSeen) {
  struct Case {
    const char* kind;
    int m, bonus;
  } cases[] = {{"TekiKabuto", 4, (3 + 4) * 15}, {"TekiKabuto", 0, 3 * 15}, {"TekiOni", 0, 15}};
  for (const Case& c : cases) {
    enemies.clear();
    heard = {};
    place(c.kind, {c.kind == std::string_view("TekiOni") ? 333.0 : 343.0, 700});
    ScoreRun run(enemies, -100, 1060);
    EXPECT_EQ(play(run, c.m), ScoreRun::Outcome::Won) << c.kind;
    EXPECT_THAT(heard.bonuses, testing::ElementsAre(c.bonus)) << c.kind << " " << c.m;
    EXPECT_THAT(heard.points, testing::ElementsAre(10)) << "and the pass points besides";
  }
  EXPECT_EQ(heard.grazes, 1) << "the shrunken one only in its first step";
}

TEST_F(ScoreRunRules, AHitEndsTheStepAtOnce) {
  place("TekiOni", {305, 700});  // its corner meets the hit box's left edge
  Teki& later = place("TekiKabuto", {600, 700});
  Teki& earlier = place("TekiKabuto", {0, 701});
  ScoreRun run(enemies, -100, 1060);
  EXPECT_EQ(run.step({320, 700}, heard), ScoreRun::Outcome::Hit);
  EXPECT_EQ(earlier.y(), 704);
  EXPECT_EQ(later.y(), 700) << "enemies after the one that hit do not move";
}

}  // namespace
}  // namespace vorlo
