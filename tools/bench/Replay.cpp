#include "bench/Replay.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <ranges>
#include <set>
#include <sstream>

#include "game/Main.h"
#include "game/lib/Pro.h"
#include "game/scenes/play/GameScene.h"
#include "game/system/SceneController.h"
#include "game/system/StatusManager.h"
#include "game/vorlostage/StageRegistry.h"
#include "harness/Workshop.h"
#include "platform/screen/OffscreenScreen.h"
#include "playtest/Case.h"

namespace bench {
namespace {

namespace fs = std::filesystem;
struct Playthrough {
  std::string file;  ///< where the files that it plays cases of are found
  std::vector<playtest::Case> cases;
};

// There is no time to draw every frame, nor to play every case of 31 stages, so each screen and stage costs
// about the same however long its playthroughs grow. Each file's first two cases are played. The first draws
// the first frames after each of its commands, where anything new first shows, until its place has drawn so
// many. The rest of the drawings are a sample: one frame in so many, spread over the cases played, and
// sparser each time that many have been drawn where the second case is longer than the first. A place stops
// drawing once it has drawn enough, or has been seen on enough visits, each of which rasterises it anew.
constexpr int kCasesPlayed = 2;
constexpr int kFramesOfAStep = 2;
constexpr int kMostAfterCommands = 50;
constexpr int kSampledFrames = 50;
constexpr int kMostDrawn = 2 * kSampledFrames;
constexpr int kMostVisitsSeen = 2;
constexpr int kUnplannedInterval = 4;
/// A case ends as its result popup opens.
constexpr int kFramesAfterTheEnd = 48;

std::vector<Playthrough> readPlaythroughs(std::string_view word) {
  const fs::directory_iterator folder(fs::path(platform::dataFolder()) / "../playthroughs");
  std::vector<Playthrough> all;
  for (const fs::path& file : std::set<fs::path>(begin(folder), end(folder))) {
    if (file.filename().string().find(word) == std::string::npos) continue;
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    all.push_back({file.string(), playtest::readCases(text.str())});
  }
  return all;
}

std::string stageName(int customNo) { return "Stage " + std::to_string(customNo); }
/// The records book with every card won, which has the most pictures of any place.
constexpr const char* kFullBook = "FullBook";

struct Figures {
  Samples logic, whole, ready;
};

/// Draws the game as the desktop's loop does, and notes what each frame took.
class Replay {
 public:
  Replay() {
    for (const char* name : {"Splash", "TitleScene", "DataScene", kFullBook}) places_[name];
    for (const int number : vorlo::StageRegistry::numbers()) places_[stageName(number)];
  }

  /// Only its first cases, which play the stage's own ways: the monkeys that follow them only wander.
  void play(const Playthrough& playthrough) {
    plans_.clear();
    const std::vector<playtest::Case>& cases = playthrough.cases;
    for (const playtest::Case& each : cases | std::views::take(kCasesPlayed)) {
      seen_.clear();
      play(each, playthrough.file, &each == &cases.front());
      if (&each == &cases.front()) planSamples(std::min<std::ptrdiff_t>(kCasesPlayed, std::ssize(cases)) - 1);
    }
  }

  void report(Targets& targets, bool everywhere) {
    const double undrawnShare = 100 * (playing_.ms() - drawingMs_) / playedMs_;
    std::printf("\nMilliseconds a frame at 640 x 1120. The floor is one full-screen picture.\n\n");
    std::printf("%-10s %6s | %6s %6s %6s | %6s %6s %6s | %6s %6s | %6s\n", "", "drawn", "logic", "99%",
                "worst", "all", "99%", "worst", "floor", "99%", "ready");
    const Samples floor = measureFloor();
    for (const auto& [name, figures] : places_) {
      const auto& [logic, whole, ready] = figures;
      if (whole.size() == 0 && !everywhere) continue;
      if (whole.size() == 0) throw std::runtime_error("no playthrough reaches " + name);
      std::printf("%-10s %6zu | %6.3f %6.3f %6.2f | %6.2f %6.2f %6.2f | %6.2f %6.2f | %6.0f\n", name.c_str(),
                  whole.size(), logic.percentile(50), logic.percentile(99), logic.percentile(100),
                  whole.percentile(50), whole.percentile(99), whole.percentile(100), floor.percentile(50),
                  floor.percentile(99), ready.percentile(100));
      targets.check(name + ", a frame's logic (99th percentile)", logic.percentile(99), 1, "ms");
      targets.check(name + ", logic and drawing (99th percentile)", whole.percentile(99), 8, "ms");
      targets.check(name + ", the worst frame", whole.percentile(100), 41, "ms");
      targets.check(name + ", from the swap until ready", ready.percentile(100), 250, "ms");
    }
    std::printf("\n");
    targets.report("playthroughs, undrawn", undrawnShare, 1, "% of real time");
  }

 private:
  void play(const playtest::Case& played, const std::string& file, bool isFirst) {
    playtest::Setup setup = played.setup;
    setup.auditsCues = false;
    playtest::Player player(setup);
    player.files = {file};
    game_ = &player.game;
    framesRun_ = game_->framesRun;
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

  /// Spreads each place's samples over the cases to come, taking them to be as long as the first.
  void planSamples(std::ptrdiff_t casesToCome) {
    for (const auto& [place, frames] : seen_)
      plans_[place] = {std::max<long>(1, frames * casesToCome / kSampledFrames)};
  }

  /// Every case passes the splash and the title on its way to a stage.
  bool isWatching() const { return watchingVisit_ && (thorough_ || !onTheWayIn_ || game_->playScene()); }

  std::string placeOfScene() const {
    const vorlo::IFScene* scene = game_->scene();
    if (!scene) return "Splash";
    if (game_->playScene()) return stageName(game_->playScene()->stageCustomNo);
    const std::string name(scene->className());
    return name == "DataScene" && bookIsFull() ? kFullBook : name;
  }

  bool bookIsFull() const {
    vorlo::Main& main = game_->main();
    for (int cardNo = 0; cardNo < main.pro->COLLECTION_NUM(); ++cardNo) {
      if (!main.stm->isCollectionRelesed(cardNo)) return false;
    }
    return true;
  }

  enum class Due { No, AfterACommand, InTheSample };

  Due due() {
    int& drawn = drawn_[place_];
    if (drawn == kMostDrawn) return Due::No;
    if (thorough_ && ++framesInStep_ <= kFramesOfAStep && drawn < kMostAfterCommands) {
      ++drawn;
      return Due::AfterACommand;
    }
    Plan& plan = plans_.try_emplace(place_, Plan{kUnplannedInterval}).first->second;
    if (seen_[place_] % plan.interval != 0) return Due::No;
    if (++plan.drawn == kSampledFrames) plan = {plan.interval * 2, kSampledFrames / 2};
    ++drawn;
    return Due::InTheSample;
  }

  void onLaunch() {
    preparing_ = game_->runtime().picturesWanted.listen([this](const auto& uses) {
      swapped_ = true;
      place_ = placeOfScene();
      // Once a place has all its samples, its later visits are played unseen, as each would rasterise it
      // anew: so the playthrough of the whole game is drawn only where no other goes.
      watchingVisit_ = drawn_[place_] < kMostDrawn && (thorough_ || visitsSeen_[place_] < kMostVisitsSeen);
      if (!isWatching()) return;
      ++visitsSeen_[place_];
      const Stopwatch watch;
      screen_.prepare(uses);
      drawingMs_ += watch.ms();
    });
    expecting_ = game_->runtime().picturesComing.listen([this](const auto& uses) {
      if (isWatching()) screen_.expect(uses);
    });
    relisting_ = game_->runtime().picturesRelisted.listen([this](const auto& uses) {
      if (isWatching()) screen_.relist(uses);
    });
    game_->timeInGame = {};
    game_->drive(&rt::Runtime::prepare);
  }

  void onFrame() {
    playedMs_ += 1000.0 / game_->main().fps;
    const double inGame = std::exchange(game_->timeInGame, {}).count();
    const bool swapped = std::exchange(swapped_, false);
    // What a frame's logic costs is what it costs after a drawing has taken over the processor's caches. The
    // frames after a command are drawn for what first shows there, and would weigh its handling too heavily.
    // A suspended game runs no frames, only its timers. The tap that suspends it for a video waits for the
    // save to reach the disk, as it should before the system may freeze the process.
    const bool ranAFrame = std::exchange(framesRun_, game_->framesRun) != game_->framesRun;
    const bool afterSample = std::exchange(sampledLast_, false) && ranAFrame;
    const vorlo::IFScene* scene = game_->scene();
    // A new scene waits behind the curtain, where no frame is seen.
    hidden_ = (hidden_ || swapped) && scene && !game_->main().sceneController->is_start();
    if (!isWatching()) return;
    if (hidden_ && !swapped) return sleep(inGame);
    ++seen_[place_];
    const Due reason = swapped ? Due::AfterACommand : due();
    const bool drawn = reason != Due::No;
    sampledLast_ = reason == Due::InTheSample;
    if (!drawn && !afterSample) return sleep(inGame);

    const Stopwatch watch;
    game_->runtime().record(list_);
    const double logic = inGame + watch.ms();
    if (drawn) screen_.show(list_);
    const double whole = inGame + watch.ms();
    drawingMs_ += watch.ms();
    sleep(whole);
    Figures& figures = places_[place_];
    if (swapped) return figures.ready.add(whole);
    if (afterSample) figures.logic.add(logic);
    if (drawn) figures.whole.add(whole);
  }

  /// A frame that is played without its picture takes no time, but the window's loop would have slept until
  /// the next one, and what is painted behind the frames would have gone on meanwhile.
  void sleep(double frameMs) {
    // Once a place has drawn all that it will, nothing that it does later is measured.
    if (drawn_[place_] == kMostDrawn) return;
    const Stopwatch watch;
    const double fps = game_->main().fps > 0 ? game_->main().fps : vorlo::Main::DEFALT_FPS;
    screen_.sleep(1000.0 / fps - frameMs);
    drawingMs_ += watch.ms();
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
  struct Plan {
    long interval;
    int drawn = 0;
  };
  /// Of the file being played: how many frames each place has shown in this case, and how its samples go.
  std::map<std::string, long> seen_;
  std::map<std::string, Plan> plans_;
  /// Of all files: how many frames each place has drawn.
  std::map<std::string, int> drawn_, visitsSeen_;

  harness::GameSession* game_ = nullptr;
  rt::Subscription preparing_, expecting_, relisting_;
  std::string place_;
  bool thorough_ = false, onTheWayIn_ = false, swapped_ = false, hidden_ = false, sampledLast_ = false,
       watchingVisit_ = true;
  int framesInStep_ = 0;
  long framesRun_ = 0;
  /// For the speed of undrawn playthroughs: the time that the game and the tools took, less the drawing.
  const Stopwatch playing_;
  double drawingMs_ = 0, playedMs_ = 0;
};

}  // namespace

void replayPlaythroughs(Targets& targets, std::string_view word) {
  Replay replay;
  for (const Playthrough& playthrough : readPlaythroughs(word)) replay.play(playthrough);
  replay.report(targets, word.empty());
}

}  // namespace bench
