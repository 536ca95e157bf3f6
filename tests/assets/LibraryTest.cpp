#include <gmock/gmock.h>

#include "game/lib/SoundMaster.h"
#include "game/system/SceneController.h"
#include "game/vorlostage/StageRegistry.h"
#include "harness/GameSession.h"
#include "harness/Workshop.h"
#include "runtime/assets/Audit.h"

namespace {

TEST(ShippedAssets, EverythingLoadsAndEveryCueIsAnswered) {
  rt::Mistakes mistakes = rt::auditLibrary(harness::sharedLibrary());
  ASSERT_THAT(mistakes, testing::IsEmpty());

  // Who answers a cue is known only with the clip in its place.
  harness::GameSession game;
  const auto auditWhatShows = [&] {
    const auto soundExists = [&](std::string_view name) { return game.main().soundMaster->findSE(name); };
    mistakes.merge(rt::auditCues(game.main(), soundExists));
  };
  game.launch();
  auditWhatShows();
  const auto everyScene = game.sceneMade.listen([&](auto&) { auditWhatShows(); });
  game.awaitScene("TitleScene");
  game.main().sceneController->addScene(vorlo::SceneClass::DataScene);
  for (const int stage : vorlo::StageRegistry::numbers()) game.enterStage(stage);
  EXPECT_THAT(mistakes, testing::IsEmpty());
}

}  // namespace
