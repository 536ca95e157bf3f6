#include "bench/SceneChanges.h"

#include "game/system/SceneController.h"
#include "game/vorlostage/StageRegistry.h"
#include "harness/GameSession.h"
#include "harness/Workshop.h"
#include "platform/screen/OffscreenScreen.h"

namespace bench {
namespace {

constexpr int kSceneChanges = 200;

}  // namespace

void changeScenes(Targets& targets) {
  platform::OffscreenScreen screen(harness::sharedLibrary().rasteriser());
  harness::GameSession game;
  game.launchToTitle();
  vorlo::SceneController& scenes = *game.main().sceneController;
  const rt::Subscription preparing =
      game.runtime().picturesWanted.listen([&](const auto& uses) { screen.prepare(uses); });

  std::vector<std::function<void()>> requests{[&] { scenes.toScene(vorlo::SceneClass::TitleScene); },
                                              [&] { scenes.toScene(vorlo::SceneClass::DataScene); }};
  for (const int number : vorlo::StageRegistry::numbers()) {
    requests.insert(requests.end(), 2, [&, number] { game.requestStage(number); });  // and a retry
  }

  rt::DrawList list;
  const auto show = [&] {
    game.runtime().record(list);
    return screen.show(list);
  };
  const auto visit = [&](std::size_t index) {
    requests[index % requests.size()]();
    game.await("the curtain to open", [&] { return scenes.is_start(); });
    // They are the harness's, and would grow with every visit.
    game.soundsPlayed.clear();
    game.callsMade.clear();
    game.run(vorlo::Main::DEFALT_FPS);
    show();
  };

  // Both ends are measured at the title, with every scene's assets read.
  for (std::size_t index = 0; index <= requests.size(); ++index) visit(index);
  const auto settledMb = [&] {
    screen.capture(list);
    return residentMb();
  };
  const double before = settledMb();
  for (std::size_t change = 1; change < kSceneChanges; ++change) visit(change);
  visit(0);
  targets.report("memory growth over 200 scene changes", settledMb() - before, 2, "MB");

  show();
  int draws = 0;
  for (int frame = 0; frame < 100; ++frame) draws += show();
  targets.report("unchanged frames drawn", draws, 0, "of 100");
}

}  // namespace bench
