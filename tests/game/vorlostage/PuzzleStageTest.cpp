#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/Main.h"
#include "game/lib/Pro.h"
#include "game/system/StatusManager.h"
#include "game/vorlostage/PuzzleStage.h"
#include "harness/GameSession.h"
#include "runtime/core/Log.h"

namespace vorlo {
namespace {

using testing::ElementsAre;

/// The rink's artwork with no rules: two game overs, the second worth two cards, and one clear. It takes
/// water on the crack, and notes what it sees on the way.
class BareStage final : public PuzzleStage {
 public:
  BareStage(Main& main, GameScene& scene)
      : PuzzleStage(main, scene, 0, {.gameOver = {{0}, {1, 2}}, .clear = {{3}}}) {
    initItem("MIZU");
  }

  using PuzzleStage::earnCard;
  using PuzzleStage::hasEnded;
  using PuzzleStage::initItem;
  using PuzzleStage::itemGetFlgs;
  using PuzzleStage::itemUseFlgs;
  using PuzzleStage::lookUpItem;
  using PuzzleStage::pickUp;

  bool accepts = false;
  bool tapsAllowed = false;
  std::vector<std::string> seen;
  /// Its steps: all of them, those taken before its title had gone, and those before it began.
  int steps = 0, stepsUnderTitle = 0, stepsBeforeBegun = -1;

 private:
  void start() override {
    animate(part("hibi_repair_mc"));
    onTapWhile(
        part("door_tap"), [this] { return tapsAllowed; }, [this] { seen.emplace_back("the door"); });
    onTapUntilEnded(
        part("iceShoes_tap"), [this] { return tapsAllowed; }, [this] { seen.emplace_back("the shoes"); });
  }
  void onPlayBegun() override { stepsBeforeBegun = steps; }
  void step() override {
    ++steps;
    if (!scene.stageStartFlg()) ++stepsUnderTitle;
  }
  bool takeDrop(const Drop& drop) override {
    seen.push_back(drop.item + (itemUseFlgs[drop.item] ? " used" : " unused"));
    return accepts;
  }
  void beforeClear() override { seen.emplace_back("before the clear"); }
};

class PuzzleEndings : public testing::Test {
 protected:
  static constexpr int kFramesRun = 20;

  PuzzleEndings() {
    game.enterStage(0);
    game.run(kFramesRun);
  }

  BareStage& stage() { return dynamic_cast<BareStage&>(game.playScene()->stage()); }
  std::vector<int> cards() { return game.playScene()->collectionGetNoVector(); }

  const StageRegistry::Entry entry = StageRegistry::add<BareStage>(0);
  harness::GameSession game;
};

TEST_F(PuzzleEndings, OnlyTheFirstEndingCountsAndEarnsItsCardsAtOnce) {
  std::vector<StageEvent> events;
  const auto listening = stage().ended.listen([&](StageEvent event) { events.push_back(event); });
  stage().earnCard(3);
  stage().toGameOver(1, 1);
  stage().toClear(0);
  EXPECT_THAT(cards(), ElementsAre(3, 1, 2));
  EXPECT_THAT(events, testing::IsEmpty());

  game.run(Main::DEFALT_FPS + 1);
  EXPECT_THAT(events, ElementsAre(StageEvent::EVENT_GAMEOVER));
  EXPECT_THAT(cards(), ElementsAre(3, 1, 2));
}

TEST_F(PuzzleEndings, AnEndingTheStageDidNotDeclareIsIgnoredWithALine) {
  std::vector<std::string> lines;
  const auto listening = rt::logged.listen([&](std::string_view line) { lines.emplace_back(line); });
  stage().toGameOver(2);
  stage().toClear(1);
  stage().toClear(-1);
  EXPECT_THAT(lines, testing::Contains(testing::HasSubstr("has no clear 1")));
  EXPECT_THAT(cards(), testing::IsEmpty());
  stage().toClear(0);
  EXPECT_THAT(cards(), ElementsAre(3)) << "a declared ending still starts";
}

TEST_F(PuzzleEndings, TheEndEventComesAfterWhatTheStageDoesFirstAndALateCardIsSaved) {
  const auto listening = stage().ended.listen([&](StageEvent) { stage().seen.emplace_back("the event"); });
  stage().toClear(0);
  EXPECT_THAT(stage().seen, ElementsAre("before the clear", "the event"));

  stage().earnCard(0);
  const int card = game.main().pro->getCollectionNo(0, 0);
  EXPECT_THAT(cards(), testing::Contains(card));
  EXPECT_TRUE(game.main().stm->isCollectionRelesed(card))
      << "the result must not list a card that is not saved";
}

// A closing popup holds nothing still: the stage steps, and its clips play, while its title fades out, and
// only its beginning waits until the title has gone. A stage that counts its steps counts those too.
TEST_F(PuzzleEndings, TheStageStepsThroughItsTitlesFadeAndBeginsOnceItHasGone) {
  constexpr int kFade = 12;  // the title's closing, half a second
  EXPECT_EQ(stage().stepsUnderTitle, kFade);
  EXPECT_EQ(stage().stepsBeforeBegun, kFade) << "it begins in the step in which its title closes";
  EXPECT_EQ(stage().steps, kFade + 1 + kFramesRun);
  EXPECT_EQ(stage().part("hibi_repair_mc").currentFrame(), 3 + kFade + kFramesRun);

  const BareStage* first = &stage();
  game.playScene()->_retry();
  game.await("the stage again", [&] { return game.isSceneStarted("GameScene") && &stage() != first; });
  game.run(2);
  EXPECT_EQ(stage().part("hibi_repair_mc").currentFrame(), 4) << "after a retry it starts at once";
  EXPECT_EQ(stage().stepsUnderTitle, 0);
  EXPECT_EQ(stage().stepsBeforeBegun, 0);
}

TEST_F(PuzzleEndings, ADropReadsAsUsedWhileTheStageWeighsItAndARefusalLeavesNoMark) {
  const int water = game.main().pro->getItemNo("MIZU");
  EXPECT_FALSE(stage().useItem(water, 350, 868));
  EXPECT_FALSE(stage().itemUseFlgs["MIZU"]);
  stage().accepts = true;
  EXPECT_TRUE(stage().useItem(water, 350, 868));
  EXPECT_TRUE(stage().itemUseFlgs["MIZU"]);
  EXPECT_THAT(stage().seen, ElementsAre("MIZU used", "MIZU used"));
  EXPECT_FALSE(stage().useItem(game.main().pro->getItemNo("ICESHOES"), 350, 868)) << "never given";
}

TEST_F(PuzzleEndings, AGuardedTapWaitsForItsTurnAndIsDeafOnceAnEndingHasBegunOrEnded) {
  game.finger.tap("door_tap");
  game.finger.tap("iceShoes_tap");
  stage().tapsAllowed = true;
  game.finger.tap("door_tap");
  stage().toGameOver(0, 1);
  game.finger.tap("door_tap");
  EXPECT_THAT(stage().seen, ElementsAre("the door"))
      << "the event is still waiting, but the ending has begun";
  game.finger.tap("iceShoes_tap");
  EXPECT_THAT(stage().seen, ElementsAre("the door", "the shoes")) << "this one waits for the event";

  game.await("the end event", [&] { return stage().hasEnded(); });
  game.finger.tap("iceShoes_tap");
  EXPECT_THAT(stage().seen, ElementsAre("the door", "the shoes"));
}

// An item that is only looked up is promised to no bar, so needs no icon; a key that is no item, or was never
// given, is a mistake at once.
TEST_F(PuzzleEndings, ItemKeysMustBeKnownButOnlyThoseHandedOverArePromised) {
  EXPECT_NO_THROW(stage().initItem("PICT_CAT"));
  EXPECT_FALSE(stage().itemGetFlgs["PICT_CAT"]);
  stage().lookUpItem("PICT_FRUIT");
  EXPECT_FALSE(stage().itemGetFlgs["PICT_FRUIT"]);
  EXPECT_THAT(stage().promises().items, ElementsAre("MIZU", "PICT_CAT"));
  EXPECT_THROW(static_cast<void>(stage().pickUp("PICT_FRUIT")), std::logic_error);
  EXPECT_THROW(stage().initItem("MIZUU"), std::logic_error);
  EXPECT_THROW(static_cast<void>(stage().itemGetFlgs["MIZUU"]), std::logic_error);
  EXPECT_THROW(static_cast<void>(stage().pickUp("ICESHOES")), std::out_of_range);
}

}  // namespace
}  // namespace vorlo
