#include "bench/SceneChanges.h"

#include <algorithm>

#include "game/system/SceneController.h"
#include "game/vorlostage/StageRegistry.h"
#include "harness/GameSession.h"
#include "harness/Workshop.h"
#include "platform/screen/OffscreenScreen.h"

namespace bench {
namespace {

constexpr std::size_t kSceneChanges = 200, kRound = 4;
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
  const auto preparing = screen.follow(game.runtime());

  // A round goes to the title, the records and a stage, and retries the stage: a stage of its own each round,
  // so that the changes take as long however many stages there are.
  const std::vector<int> stages = vorlo::StageRegistry::numbers();
  const auto toTitle = [&] { scenes.toScene(vorlo::SceneClass::TitleScene); };
  const auto toRecords = [&] { scenes.toScene(vorlo::SceneClass::DataScene); };
  std::vector<std::function<void()>> firstRound{toTitle, toRecords}, requests;
  for (const int number : stages) firstRound.push_back([&, number] { game.requestStage(number); });
  for (std::size_t round = 0; round < kSceneChanges / kRound; ++round) {
    const int number = stages[round % stages.size()];
    requests.insert(requests.end(), {toTitle, toRecords});
    requests.insert(requests.end(), 2, [&, number] { game.requestStage(number); });  // and a retry
  }

  rt::DrawList list;
  const auto show = [&] {
    game.runtime().record(list);
    return screen.show(list);
  };
  const auto arrive = [&](const std::function<void()>& request) {
    request();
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
  for (const auto& request : firstRound) {
    arrive(request);
    stay();
  }
  std::vector<Reading> earlier, later;
  for (std::size_t change = 0; change < requests.size(); ++change) {
    arrive(requests[change]);
    if (change % kRound == 0)
      (change < kSceneChanges / 2 ? earlier : later).push_back({heldMb(), residentMb()});
    stay();
  }
  const Reading growth = laterGrowth(earlier, later);
  targets.report("memory held, growth over the later 100 of 200 scene changes", growth.held, kHeldNoiseMb,
                 "MB");
  targets.report("resident memory, growth over the same", growth.resident, kResidentNoiseMb, "MB");

  // From rest: a sharper sprite that is still on its way is worth its drawing.
  game.runtime().record(list);
  screen.capture(list);
  show();
  int draws = 0;
  for (int frame = 0; frame < 100; ++frame) draws += show();
  targets.report("unchanged frames drawn", draws, 0, "of 100");
}

}  // namespace bench
