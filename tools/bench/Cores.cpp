#include "bench/Cores.h"

#include <algorithm>
#include <set>
#include <thread>

#include "bench/Places.h"
#include "game/Main.h"
#include "harness/Workshop.h"
#include "platform/screen/OffscreenScreen.h"

namespace bench {
namespace {

using namespace std::chrono_literals;

// Each file's first case is played, since the monkeys that follow it only wander and the other cases play
// the same place again. A stage is measured in the first case of its own file, which begins in it; any other
// place in the first case that reaches it, but not on the way in to a stage. A place is measured for so long
// at most; later frames are played unseen.
constexpr double kMostSecondsAPlace = 60;
/// As in the replay: a case ends as its result popup opens.
constexpr int kFramesAfterTheEnd = 48;
/// The window's loop gives spare time only while the next frame is so far away.
constexpr double kSparePieceMs = 20;

/// The processor time spent for the game so far: on this thread only in the game's own calls, since the tools
/// aim and look on it too; on the others, all of it.
struct Reading {
  double logic = 0;  ///< the game's calls, on this thread
  double own = 0;    ///< this pass's drawing and spare time, on this thread
  double others = 0;

  double total() const { return logic + own + others; }
};

class Pass {
 public:
  Pass(rt::Point window, const std::vector<Playthrough>& playthroughs)
      : screen_(harness::sharedLibrary().rasteriser(), static_cast<int>(window.x),
                static_cast<int>(window.y)) {
    for (const std::string& name : allPlaces()) places_[name];
    for (const Playthrough& playthrough : playthroughs) {
      if (!playthrough.cases.empty() && playthrough.cases.front().stage)
        ownedStages_.insert(stagePlace(*playthrough.cases.front().stage));
    }
  }

  void play(const Playthrough& playthrough) {
    if (playthrough.cases.empty()) return;
    const playtest::Case& played = playthrough.cases.front();
    ownStage_ = played.stage ? stagePlace(*played.stage) : "";
    play(played, playthrough.file);
    for (const auto& [name, place] : places_) {
      if (place.cores.frames() > 0) done_.insert(name);
    }
  }

  std::map<std::string, PlaceCores> places() && { return std::move(places_); }

 private:
  void play(const playtest::Case& played, const std::string& file) {
    playtest::Setup setup = played.setup;
    setup.auditsCues = false;
    playtest::Player player(setup);
    player.files = {file};
    game_ = &player.game;
    // The loop's own rule gives the spare time below.
    game_->sparesAPiece = false;
    watching_ = swapped_ = false;
    curtain_ = {};
    const rt::Subscription launches = game_->launched.listen([this] { onLaunch(); });
    const rt::Subscription frames = game_->framePassed.listen([this] { onFrame(); });
    for (const playtest::Step& step : played.steps) {
      onTheWayIn_ = &step == &played.steps.front() && !ownStage_.empty();
      player.dismissItemPopUps();
      step.command(player);
    }
    onTheWayIn_ = false;
    if (game_->isRunning()) game_->run(kFramesAfterTheEnd);
  }

  bool measures(const std::string& place) const {
    if (done_.contains(place) || places_.at(place).cores.seconds() >= kMostSecondsAPlace) return false;
    return ownedStages_.contains(place) ? place == ownStage_ : !onTheWayIn_;
  }

  void onLaunch() {
    preparing_ = game_->runtime().picturesWanted.listen([this](const auto& uses) { onSwap(uses); });
    expecting_ = game_->runtime().picturesComing.listen([this](const auto& uses) {
      if (watching_) screen_.expect(uses);
    });
    relisting_ = game_->runtime().picturesRelisted.listen([this](const auto& uses) {
      if (watching_) screen_.relist(uses);
    });
    game_->timeInGame = {};
    game_->drive(&rt::Runtime::prepare);
  }

  void onSwap(const std::vector<rt::PictureUse>& uses) {
    swapped_ = true;
    const bool wasWatching = watching_;
    place_ = placeOf(*game_);
    watching_ = measures(place_);
    if (!watching_) return;
    // What came before was not measured; the swap's own logic up to here is too little to matter.
    if (!wasWatching) last_ = read();
    swapCost_ = 0;
    screen_.prepare(uses);
  }

  void onFrame() {
    const Stopwatch sinceFrame;
    const double inGame = std::exchange(game_->timeInGame, {}).count();
    const bool swapped = std::exchange(swapped_, false);
    const bool hidden = curtain_.hides(*game_, swapped);
    rt::Runtime& runtime = game_->runtime();
    if (!watching_) {
      if (game_->isRunning()) runtime.useSpareTime();
      return;
    }

    // As the window's loop draws a frame, spares the time after it, and sleeps until the next is due.
    const double rate = runtime.frameRate();
    const double period = 1000 / (rate > 0 ? rate : vorlo::Main::DEFALT_FPS);
    const auto untilDue = [&] { return period - inGame - sinceFrame.ms(); };
    const double ownBegan = threadProcessorMs(), drawingBegan = processorMs();
    runtime.record(list_);
    const bool drawn = screen_.show(list_);
    const double drawing = processorMs() - drawingBegan, whole = inGame + sinceFrame.ms();
    while (game_->isRunning() && untilDue() >= kSparePieceMs && runtime.useSpareTime()) continue;
    const double spare = processorMs() - drawingBegan - drawing;
    mine_ += threadProcessorMs() - ownBegan;
    // Once every painter has nothing left to do, the rest of the sleep costs nothing.
    while (untilDue() > 0 && !othersAreAsleep()) std::this_thread::sleep_for(100us);

    const Reading now = read();
    const double cost = now.total() - last_.total(), logic = now.logic - last_.logic;
    last_ = now;
    PlaceCores& place = places_[place_];
    if (swapped || hidden) {
      place.swap = std::max(place.swap, swapCost_ += cost);
      return;
    }
    place.cores.add(cost, period);
    place.logic += logic;
    place.drawing += drawing;
    place.spare += spare;
    place.drawn += drawn;
    place.whole.add(whole);
    if (place.cores.seconds() >= kMostSecondsAPlace) watching_ = false;
  }

  Reading read() const {
    const double thisThread = threadProcessorMs();
    return {game_->processorInGame.count(), mine_, processorMs() - thisThread};
  }

  platform::OffscreenScreen screen_;
  std::map<std::string, PlaceCores> places_;
  std::set<std::string> ownedStages_, done_;
  /// The stage that the case being played begins in, if any.
  std::string ownStage_;
  bool onTheWayIn_ = false;
  rt::DrawList list_;
  harness::GameSession* game_ = nullptr;
  rt::Subscription preparing_, expecting_, relisting_;
  std::string place_;
  Curtain curtain_;
  bool watching_ = false, swapped_ = false;
  double mine_ = 0, swapCost_ = 0;
  Reading last_;
};

}  // namespace

CoreFigures measureCores(rt::Point window, std::string_view word) {
  const std::vector<Playthrough> playthroughs = readPlaythroughs(word);
  Pass pass(window, playthroughs);
  for (const Playthrough& playthrough : playthroughs) pass.play(playthrough);
  return {window, std::move(pass).places()};
}

}  // namespace bench
