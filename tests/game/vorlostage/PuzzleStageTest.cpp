#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "game/Main.h"
#include "game/vorlostage/PuzzleStage.h"
#include "harness/GameSession.h"

namespace vorlo {
namespace {

using testing::ElementsAre;

/// The rink's artwork with no rules: two game overs, the second worth two cards, and one clear.
class BareStage final : public PuzzleStage {
 public:
  BareStage(Main& main, GameScene& scene)
      : PuzzleStage(main, scene, 0, {.gameOver = {{0}, {1, 2}}, .clear = {{3}}}) {}

  using PuzzleStage::earnCard;

 private:
  void start() override {}
};

class PuzzleEndings : public testing::Test {
 protected:
  PuzzleEndings() {
    game.enterStage(0);
    game.run(20);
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

TEST_F(PuzzleEndings, AnEndingTheStageDidNotDeclareIsAMistake) {
  EXPECT_THROW(stage().toGameOver(2), std::logic_error);
  EXPECT_THROW(stage().toClear(1), std::logic_error);
  EXPECT_THROW(stage().toClear(-1), std::logic_error);
  stage().toClear(0);
  EXPECT_THROW(stage().toGameOver(2), std::logic_error) << "even once another has begun";
}

}  // namespace
}  // namespace vorlo
