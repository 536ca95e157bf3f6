#include "bench/SceneChanges.h"

#include <algorithm>

#include "game/system/SceneController.h"
#include "game/vorlostage/StageRegistry.h"
#include "harness/GameSession.h"
#include "harness/Workshop.h"
#include "platform/screen/OffscreenScreen.h"

namespace bench {
namespace {

constexpr int kSceneChanges = 200;
// Without a leak, the medians of the two halves differed by at most 0.08 MB held and 0.64 MB resident, in
// runs of up to 1,000 changes on a busy machine. Resident memory wanders with the holes that the allocator
// leaves between the painters' pixels; what is held would show a leak of 2.5 KB a change.
constexpr double kHeldNoiseMb = 0.25;
constexpr double kResidentNoiseMb = 1.5;

struct Reading {
  double held = 0, resident = 0;
};

/// How much more the later half's median reading is than the earlier half's. The title is not the same at
/// every visit, nor is what it holds, and a painter may still be at work; a leak lifts all the readings.
Reading laterGrowth(std::vector<Reading> earlier, std::vector<Reading> later) {
  const auto median = [](std::vector<Reading>& readings, double Reading::*field) {
    const auto middle = readings.begin() + static_cast<std::ptrdiff_t>(readings.size() / 2);
    std::ranges::nth_element(readings, middle, {}, field);
    return (*middle).*field;
  };
  return {median(later, &Reading::held) - median(earlier, &Reading::held),
          median(later, &Reading::resident) - median(earlier, &Reading::resident)};
}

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
  const auto arrive = [&](std::size_t index) {
    requests[index % requests.size()]();
    game.await("the curtain to open", [&] { return scenes.is_start(); });
    // They are the harness's, and would grow with every visit.
    game.soundsPlayed.clear();
    game.callsMade.clear();
  };
  const auto stay = [&] {
    game.run(vorlo::Main::DEFALT_FPS);
    show();
  };

  // Every reading is taken as the curtain opens on the title, with all that it could show rasterised, once
  // a first round has read every scene's assets.
  for (std::size_t index = 0; index <= requests.size(); ++index) {
    arrive(index);
    stay();
  }
  std::vector<Reading> earlier, later;
  for (std::size_t change = 1; change <= kSceneChanges; ++change) {
    const std::size_t index = change == kSceneChanges ? 0 : change;
    arrive(index);
    if (index % requests.size() == 0)
      (change <= kSceneChanges / 2 ? earlier : later).push_back({heldMb(), residentMb()});
    stay();
  }
  const Reading growth = laterGrowth(earlier, later);
  targets.report("memory held, growth over the later 100 of 200 scene changes", growth.held, kHeldNoiseMb,
                 "MB");
  targets.report("resident memory, growth over the same", growth.resident, kResidentNoiseMb, "MB");

  show();
  int draws = 0;
  for (int frame = 0; frame < 100; ++frame) draws += show();
  targets.report("unchanged frames drawn", draws, 0, "of 100");
}

}  // namespace bench
