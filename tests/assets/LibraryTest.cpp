/*
 * Checks the shipped assets in two ways: first the library by itself, then a running game, where
 * what launch puts up, each scene made later and each registered stage are audited for cues that
 * nothing answers. The findings gather in one Mistakes value, which must still be empty at the
 * end. A second test measures every stage's display area against the screen width.
 */
#include <gmock/gmock.h>

#include "game/Main.h"
#include "game/lib/SoundMaster.h"
#include "game/scenes/play/GameScene.h"
#include "game/system/SceneController.h"
#include "game/vorlostage/StageRegistry.h"
#include "harness/GameSession.h"
#include "harness/Workshop.h"
#include "runtime/assets/Audit.h"
#include "runtime/assets/Library.h"

namespace {

TEST(ShippedAssets, EverythingLoadsAndEveryCueIsAnswered) {
  rt::Mistakes mistakes = rt::auditLibrary(harness::sharedLibrary());
  // Stops here on a faulty library, before a game is launched on it.
  ASSERT_THAT(mistakes, testing::IsEmpty());

  // Who answers a cue is known only with the clip in its place.
  harness::GameSession game;
  const auto auditWhatShows = [&] {
    const auto soundExists = [&](std::string_view name) { return game.main().soundMaster->findSE(name); };
    mistakes.merge(rt::auditCues(game.main(), soundExists));
  };
  game.launch();
  auditWhatShows();
  // Scenes made from here on are audited as they appear; what launch had already put up is covered
  // by the call before.
  const auto everyScene = game.sceneMade.listen([&](auto&) { auditWhatShows(); });
  game.awaitScene("TitleScene");
  game.main().sceneController->addScene(vorlo::SceneClass::DataScene);
  for (const int stage : vorlo::StageRegistry::numbers()) game.enterStage(stage);
  EXPECT_THAT(mistakes, testing::IsEmpty());
}

// The scroller counts screens from the edges of the display area, so one that is a little short loses a
// screen without a word.
TEST(ShippedAssets, EveryStageDisplayAreaSpansWholeScreens) {
  constexpr int kScreen = vorlo::Main::stageWidth, kMargin = -vorlo::Main::STDX_MAX;
  harness::GameSession game;
  for (const int stage : vorlo::StageRegistry::numbers()) {
    game.enterStage(stage);
    const std::string name = "VorloStage" + std::to_string(stage);
    rt::Clip& clip = game.playScene()->stage().clip();
    const rt::Rect area = clip.part("display_area").bounds(clip);
    // Takes the margin off both ends, which must leave whole screens: with a screen of 640 and a
    // margin of 120, -120 to 760 becomes 0 to 640 and passes, while a right edge of 1379 becomes
    // 1259 and leaves 619 over.
    const int left = static_cast<int>(area.left()) + kMargin,
              right = static_cast<int>(area.right()) - kMargin;
    EXPECT_TRUE(left <= 0 && left % kScreen == 0 && right >= kScreen && right % kScreen == 0)
        << harness::sharedLibrary().requireAnywhere(rt::AssetKind::Clip, name).where.text() << ": " << name
        << "'s display_area runs from x " << area.left() << " to " << area.right() << "; it should run from "
        << -kMargin << ", or whole screens left of it, to " << kScreen + kMargin
        << ", or whole screens right of it";
  }
}

}  // namespace
