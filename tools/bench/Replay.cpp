#include "bench/Replay.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "game/scenes/play/GameScene.h"
#include "game/system/SceneController.h"
#include "game/vorlostage/StageRegistry.h"
#include "harness/Workshop.h"
#include "platform/screen/OffscreenScreen.h"
#include "playtest/Case.h"

namespace bench {
namespace {

namespace fs = std::filesystem;
using Playthrough = std::vector<playtest::Case>;

// There is no time to draw every frame. Each step of a playthrough's first case is drawn from its start, and
// of all the rest one frame in so many. Logic is cheap to time, so a first case has it timed on every frame.
constexpr int kFramesOfAStep = 48;
constexpr int kFramesToASample = 61;
/// A case ends as its result popup opens.
constexpr int kFramesAfterTheEnd = 48;

std::vector<Playthrough> readPlaythroughs() {
  const fs::directory_iterator folder(fs::path(platform::dataFolder()) / "../playthroughs");
  std::vector<Playthrough> all;
  for (const fs::path& file : std::set<fs::path>(begin(folder), end(folder))) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    all.push_back(playtest::readCases(text.str()));
  }
  return all;
}

std::string stageName(int customNo) { return "Stage " + std::to_string(customNo); }

struct Figures {
  Samples logic, whole, ready;
};

/// Draws the game as the desktop's loop does, and notes what each frame took.
class Replay {
 public:
  Replay() {
    for (const char* name : {"Splash", "TitleScene", "DataScene"}) places_[name];
    for (const int number : vorlo::StageRegistry::numbers()) places_[stageName(number)];
  }

  void play(const playtest::Case& played, bool isFirst) {
    playtest::Setup setup = played.setup;
    setup.auditsCues = false;
    playtest::Player player(setup);
    game_ = &player.game;
    thorough_ = isFirst;
    const rt::Subscription launches = game_->launched.listen([this] { onLaunch(); });
    const rt::Subscription frames = game_->framePassed.listen([this] { onFrame(); });
    for (const playtest::Step& step : played.steps) {
      onTheWayIn_ = &step == &played.steps.front();
      framesInStep_ = 0;
      player.dismissItemPopUps();
      step.command(player);
    }
    framesInStep_ = 0;
    if (game_->isRunning()) game_->run(kFramesAfterTheEnd);
  }

  void report(Targets& targets) {
    std::printf("\nMilliseconds a frame at 640 x 1120. The floor is one full-screen picture.\n\n");
    std::printf("%-10s %6s | %6s %6s %6s | %6s %6s %6s | %6s %6s | %6s\n", "", "drawn", "logic", "99%",
                "worst", "all", "99%", "worst", "floor", "99%", "ready");
    for (const auto& [name, figures] : places_) {
      const auto& [logic, whole, ready] = figures;
      if (whole.size() == 0) throw std::runtime_error("no playthrough reaches " + name);
      const Samples floor = measureFloor();
      std::printf("%-10s %6zu | %6.3f %6.3f %6.2f | %6.2f %6.2f %6.2f | %6.2f %6.2f | %6.0f\n", name.c_str(),
                  whole.size(), logic.percentile(50), logic.percentile(99), logic.percentile(100),
                  whole.percentile(50), whole.percentile(99), whole.percentile(100), floor.percentile(50),
                  floor.percentile(99), ready.percentile(100));
      targets.check(name + ", a frame's logic (99th percentile)", logic.percentile(99), 0.2, "ms");
      targets.check(name + ", logic and drawing (99th percentile)", whole.percentile(99), 8, "ms");
      targets.check(name + ", the worst frame", whole.percentile(100), 41, "ms");
      targets.check(name + ", from the swap until ready", ready.percentile(100), 250, "ms");
    }
    std::printf("\n");
  }

 private:
  /// Every case passes the splash and the title on its way to a stage.
  bool isWatching() const { return thorough_ || !onTheWayIn_ || game_->playScene(); }

  bool isDue() {
    return (thorough_ && ++framesInStep_ <= kFramesOfAStep) || ++frames_ % kFramesToASample == 0;
  }

  void onLaunch() {
    preparing_ = game_->runtime().picturesWanted.listen([this](const auto& uses) {
      swapped_ = true;
      if (isWatching()) screen_.prepare(uses);
    });
    place_ = "Splash";
    game_->timeInGame = {};
    game_->drive(&rt::Runtime::prepare);
  }

  void onFrame() {
    const double inGame = std::exchange(game_->timeInGame, {}).count();
    const bool swapped = std::exchange(swapped_, false);
    const vorlo::IFScene* scene = game_->scene();
    if (swapped && scene)
      place_ =
          game_->playScene() ? stageName(game_->playScene()->stageCustomNo) : std::string(scene->className());
    // A new scene waits behind the curtain, where no frame is seen.
    hidden_ = (hidden_ || swapped) && scene && !game_->main().sceneController->is_start();
    if (!isWatching() || (hidden_ && !swapped)) return;
    const bool drawn = swapped || isDue();
    if (!drawn && !thorough_) return;

    const Stopwatch watch;
    game_->runtime().record(list_);
    const double logic = inGame + watch.ms();
    if (drawn) screen_.show(list_);
    const double whole = inGame + watch.ms();
    Figures& figures = places_[place_];
    if (swapped) return figures.ready.add(whole);
    figures.logic.add(logic);
    if (drawn) figures.whole.add(whole);
  }

  Samples measureFloor() {
    const rt::PicturePtr picture = harness::sharedLibrary().picture(rt::Svg{R"svg(
        <svg xmlns="http://www.w3.org/2000/svg">
          <linearGradient id="g" y2="1"><stop stop-color="#f80"/><stop offset="1" stop-color="#08f"/></linearGradient>
          <rect width="640" height="1120" fill="url(#g)"/>
        </svg>)svg"});
    Samples samples;
    for (int frame = -1; frame < 100; ++frame) {
      const Stopwatch watch;
      screen_.show({{.picture = picture, .paint = {rt::Matrix::translation(frame * 1e-3, 0)}}});
      if (frame >= 0) samples.add(watch.ms());
    }
    return samples;
  }

  platform::OffscreenScreen screen_{harness::sharedLibrary().rasteriser()};
  std::map<std::string, Figures> places_;
  rt::DrawList list_;

  harness::GameSession* game_ = nullptr;
  rt::Subscription preparing_;
  std::string place_;
  bool thorough_ = false, onTheWayIn_ = false, swapped_ = false, hidden_ = false;
  int frames_ = 0, framesInStep_ = 0;
};

double shareOfRealTime(const std::vector<Playthrough>& all) {
  const Stopwatch watch;
  double played = 0;
  for (const Playthrough& playthrough : all) {
    for (const playtest::Case& each : playthrough) {
      playtest::Player player(each.setup);
      // Frames are counted, not the clock: an hour in the background passes at once.
      const rt::Subscription counting =
          player.game.framePassed.listen([&] { played += 1000.0 / player.game.main().fps; });
      for (const playtest::Step& step : each.steps) {
        player.dismissItemPopUps();
        step.command(player);
      }
    }
  }
  return 100 * watch.ms() / played;
}

}  // namespace

void replayPlaythroughs(Targets& targets) {
  const std::vector<Playthrough> all = readPlaythroughs();
  Replay replay;
  for (const Playthrough& playthrough : all) {
    for (const playtest::Case& each : playthrough) replay.play(each, &each == &playthrough.front());
  }
  replay.report(targets);
  targets.report("playthroughs, undrawn", shareOfRealTime(all), 1, "% of real time");
}

}  // namespace bench
