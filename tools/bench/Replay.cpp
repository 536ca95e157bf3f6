#include "bench/Replay.h"

#include <algorithm>
#include <ranges>

#include "bench/Places.h"
#include "game/Main.h"
#include "harness/Workshop.h"
#include "platform/screen/OffscreenScreen.h"

namespace bench {
namespace {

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

/// Draws the game as the desktop's loop does, and notes what each frame took.
class Replay {
 public:
  Replay() {
    for (const std::string& name : allPlaces()) places_[name];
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

  ReplayFigures figures() {
    ReplayFigures all{.undrawnShare = 100 * (playing_.ms() - drawingMs_) / playedMs_,
                      .floor = measureFloor()};
    for (const auto& [name, figures] : places_) all.places[name] = figures;
    return all;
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
      place_ = placeOf(*game_);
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
    // A new scene waits behind the curtain, where no frame is seen.
    const bool hidden = curtain_.hides(*game_, swapped);
    if (!isWatching()) return;
    if (hidden && !swapped) return sleep(inGame);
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
    FrameFigures& figures = places_[place_];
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
  std::map<std::string, FrameFigures> places_;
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
  Curtain curtain_;
  bool thorough_ = false, onTheWayIn_ = false, swapped_ = false, sampledLast_ = false, watchingVisit_ = true;
  int framesInStep_ = 0;
  long framesRun_ = 0;
  /// For the speed of undrawn playthroughs: the time that the game and the tools took, less the drawing.
  const Stopwatch playing_;
  double drawingMs_ = 0, playedMs_ = 0;
};

}  // namespace

ReplayFigures replayPlaythroughs(std::string_view word) {
  Replay replay;
  for (const Playthrough& playthrough : readPlaythroughs(word)) replay.play(playthrough);
  return replay.figures();
}

}  // namespace bench
