/*
 * Plays the game from launch through its places and holds the timings and memory against targets.
 * Each frame runs the game, records a draw list and shows it on an offscreen screen, with a
 * stopwatch around the whole. A listener rasterises the pictures that the game asks for and sets a
 * flag, by which `step` knows that a scene was swapped. The draw list, the flag and the listener
 * are shared by the methods, so the measurements at the end of `run` depend on their order.
 */
#include "bench/Tour.h"

#include <algorithm>
#include <cstdio>

#include "game/system/SceneController.h"
#include "game/vorlostage/StageRegistry.h"
#include "harness/GameSession.h"
#include "harness/Workshop.h"
#include "platform/screen/OffscreenScreen.h"

namespace bench {
namespace {

using vorlo::SceneClass;

constexpr rt::Rect kStage{0, 0, 640, 1120};
constexpr int kFramesInAll = 4000;  // shared out, so that more stages make the run no longer
constexpr int kFramesBetweenTaps = 6;
constexpr int kSceneChanges = 200;

/// A screen or a stage, and the way into it.
struct Place {
  std::string name;
  std::function<void()> request;
};

// `logic` is the time to run and record a frame, `whole` adds its drawing. Both hold frames with
// the curtain open only, while `ready` is the longest frame in which pictures were prepared,
// behind the curtain or not.
struct Figures {
  Samples logic, whole;
  double ready = 0;
  int drawn = 0;
};

/// The screen needs the library's rasteriser, but the library is no part of an empty window.
double costOfTheLibrary() {
  const double before = residentMb();
  harness::sharedLibrary();
  return residentMb() - before;
}

class Tour {
 public:
  explicit Tour(Targets& targets) : targets_(targets) {}

  void run() {
    // The baseline is read with the screen already in use but the game not yet launched. The
    // library's share is taken off, so that the peak reported at the end includes the library.
    screen_.show({});
    screen_.finish();
    const double emptyWindow = residentMb() - libraryMb_;

    game_.launch();
    prepareBehindTheCurtain();
    Figures splash;
    const Stopwatch firstFrame;
    game_.runtime().prepare();
    game_.runtime().record(list_);
    draw();
    splash.ready = firstFrame.ms();
    const double launch = msSinceLaunch();
    while (game_.find("Main.qf_splash")) step(splash, true);
    game_.awaitScene("TitleScene");

    std::printf("Milliseconds a frame at 640 x 1120. The floor is one full-screen texture.\n\n");
    std::printf("%-10s %6s %6s | %6s %6s | %6s %6s %6s | %6s %6s | %6s\n", "", "frames", "drawn", "logic",
                "99%", "all", "99%", "worst", "floor", "99%", "ready");
    print("splash", splash);
    const std::vector<Place> all = places();
    // With 8 places the share would be 500 frames, cut to 400; with 20 places it is 200 each.
    const int frames = std::min(400, kFramesInAll / static_cast<int>(all.size()));
    for (const Place& place : all) print(place.name, play(place, frames));

    std::printf("\n");
    // The order matters from here on: `shareOfRealTime` cancels the listener,
    // `growthOverSceneChanges` sets it up again, and the peak comes last so that it covers them
    // all.
    targets_.report("launch to splash", launch, 500, "ms");
    targets_.report("unchanged frames drawn", drawsOfAStillFrame(), 0, "of 100");
    targets_.report("play without drawing", shareOfRealTime(all), 1, "% of real time");
    targets_.report("memory growth over 200 scene changes", growthOverSceneChanges(all), 2, "MB");
    targets_.report("peak memory above an empty window", peakResidentMb() - emptyWindow, 100, "MB");
  }

 private:
  vorlo::SceneController& scenes() { return *game_.main().sceneController; }

  // The requests hold `this`, so they must not outlive the tour. The stage's number is captured by
  // value, as the loop's variable is gone when they run.
  std::vector<Place> places() {
    std::vector<Place> all{{"title", [this] { scenes().toScene(SceneClass::TitleScene); }},
                           {"records", [this] { scenes().toScene(SceneClass::DataScene); }}};
    for (const int number : vorlo::StageRegistry::numbers()) {
      all.push_back({"stage " + std::to_string(number), [this, number] { game_.requestStage(number); }});
    }
    return all;
  }

  // Finishes within the call, so that a stopwatch around it takes in the drawing itself and not
  // just the handing over.
  bool draw() {
    const bool drawn = screen_.show(list_);
    if (drawn) screen_.finish();
    return drawn;
  }

  void step(Figures& figures, bool curtainOpen, std::optional<rt::Point> tap = {}) {
    swapped_ = false;
    const Stopwatch watch;
    tap ? game_.finger.tap(*tap) : game_.run();
    game_.runtime().record(list_);
    const double logic = watch.ms();
    const bool drawn = draw();
    // Stands before the return below, since a swap in a frame behind the curtain must count
    // towards `ready` although the frame gives no sample.
    if (swapped_) figures.ready = std::max(figures.ready, watch.ms());
    if (!curtainOpen) return;
    figures.whole.add(watch.ms());
    figures.logic.add(logic);
    figures.drawn += drawn;
  }

  /// Taps at random, which opens popups and sets things going, and comes back whenever a tap leads away.
  Figures play(const Place& place, int frames) {
    Figures figures;
    // The seed is fixed, so each place starts with the same series of points, and runs can be
    // compared.
    rt::Random random(1);
    while (std::ssize(figures.whole) < frames) {
      place.request();
      while (!scenes().is_start()) step(figures, false);
      // Counts from 1, so the first tap comes on the sixth frame after the curtain opens. If a tap
      // leads to another scene, the curtain closes, this loop ends, and the outer one requests the
      // place again.
      for (int frame = 1; scenes().is_start() && std::ssize(figures.whole) < frames; ++frame) {
        const rt::Point at{random.next() * kStage.width, random.next() * kStage.height};
        const bool tapping = frame % kFramesBetweenTaps == 0;
        step(figures, true, tapping ? std::optional(at) : std::nullopt);
      }
    }
    return figures;
  }

  Samples floor() {
    const rt::PicturePtr picture = harness::sharedLibrary().picture(
        rt::Collage{kStage, {{.picture = harness::sharedLibrary().picture(rt::Fill{kStage, 0x8fc7ee})}}});
    Samples samples;
    // Each frame shifts the picture by a thousandth of a pixel, because an unchanged list would
    // not be drawn again. Frame -1 warms up and is not sampled, which leaves 100 samples.
    for (int frame = -1; frame < 100; ++frame) {
      list_ = {{.picture = picture, .paint = {rt::Matrix::translation(frame * 1e-3, 0)}}};
      const Stopwatch watch;
      draw();
      if (frame >= 0) samples.add(watch.ms());
    }
    return samples;
  }

  // Measures the floor anew for each row, right after the place, so that both are taken under much
  // the same load. This overwrites `list_`, which must be recorded again before further use.
  void print(const std::string& name, const Figures& figures) {
    const auto& [logic, whole, ready, drawn] = figures;
    const Samples floorNow = floor();
    std::printf("%-10s %6zu %6d | %6.3f %6.3f | %6.2f %6.2f %6.2f | %6.2f %6.2f | %6.0f\n", name.c_str(),
                whole.size(), drawn, logic.percentile(50), logic.percentile(99), whole.percentile(50),
                whole.percentile(99), whole.percentile(100), floorNow.percentile(50), floorNow.percentile(99),
                ready);
    targets_.check(name + ", a frame's logic (median)", logic.percentile(50), 0.2, "ms");
    targets_.check(name + ", logic and drawing (99th percentile)", whole.percentile(99), 8, "ms");
    targets_.check(name + ", the worst frame", whole.percentile(100), 41, "ms");
    targets_.check(name + ", from the swap until ready", ready, 250, "ms");
  }

  int drawsOfAStillFrame() {
    game_.runtime().record(list_);
    screen_.capture(list_);
    draw();
    int draws = 0;
    // The game is not run between these recordings, so nothing moves and each draw counted is a
    // needless one.
    for (int frame = 0; frame < 100; ++frame) {
      game_.runtime().record(list_);
      draws += draw();
    }
    return draws;
  }

  void enterUnseen(const Place& place) {
    place.request();
    game_.await(place.name, [this] { return scenes().is_start(); });
  }

  /// As a playthrough runs: nothing is rasterised.
  double shareOfRealTime(const std::vector<Place>& all) {
    preparing_.cancel();
    const rt::Millis began = game_.machine.clock.elapsed();
    const Stopwatch watch;
    for (const Place& place : all) {
      enterUnseen(place);
      game_.run(500);
    }
    // In percent: 60 ms on the wall clock for 12,000 ms on the game's clock give 0.5. The time
    // behind the curtain counts on both sides.
    return 100 * watch.ms() / static_cast<double>(game_.machine.clock.elapsed() - began);
  }

  /// Both ends are measured in the same scene.
  double growthOverSceneChanges(const std::vector<Place>& all) {
    prepareBehindTheCurtain();
    const auto visit = [&](std::size_t index) {
      enterUnseen(all[index % all.size()]);
      game_.runtime().record(list_);
      draw();
    };
    // The first visit comes before the reading. Then 199 visits and the return to the first place
    // make 200 changes between the two readings.
    visit(0);
    const double before = residentMb();
    for (std::size_t change = 1; change < kSceneChanges; ++change) visit(change);
    visit(0);
    return residentMb() - before;
  }

  void prepareBehindTheCurtain() {
    preparing_ = game_.runtime().picturesWanted.listen([this](const auto& uses) {
      screen_.prepare(uses);
      swapped_ = true;
    });
  }

  Targets& targets_;
  // Must stay above `screen_`: members are initialised in the order of their declaration, and the
  // screen asks for the library too. Loaded there first, it would seem to cost nothing here.
  const double libraryMb_ = costOfTheLibrary();
  platform::OffscreenScreen screen_{harness::sharedLibrary().rasteriser()};
  harness::GameSession game_;
  rt::DrawList list_;
  rt::Subscription preparing_;
  bool swapped_ = false;
};

}  // namespace

void tourTheGame(Targets& targets) { Tour(targets).run(); }

}  // namespace bench
