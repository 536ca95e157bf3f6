/*
 * Runs the real window and main loop against temporary saves, and reports the launch time, the
 * title's frame rate and the processor's load while suspended. The steps are chained: the frame
 * listener taps, times the frames and queues the loss of focus, then one timer starts the
 * suspension's measurement and another ends it and exits.
 */
#include "bench/RealTime.h"

#include <SDL.h>

#include <cmath>
#include <cstdlib>

#include "game/Main.h"
#include "game/system/IFScene.h"
#include "game/system/SceneController.h"
#include "harness/TempFolder.h"
#include "harness/Workshop.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/MainLoop.h"
#include "platform/desktop/Window.h"
#include "runtime/Runtime.h"

namespace bench {
namespace {

constexpr int kFramesToSettle = 12;
constexpr int kFramesTimed = 48;
constexpr rt::Millis kSuspension = 1000;

}  // namespace

void runInRealTime(Targets& targets) {
  const harness::TempFolder saves;
  // Both variables are set before the window and desktop are built, so that anything read during
  // their construction sees them.
  setenv("XDG_DATA_HOME", saves.path().c_str(), 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  platform::Window window(harness::sharedLibrary().rasteriser());
  platform::Desktop desktop;
  rt::Runtime runtime(desktop.host(), harness::sharedLibrary());
  platform::MainLoop loop(runtime, window);
  vorlo::SceneController& scenes = *runtime.root().add<vorlo::Main>().sceneController;
  runtime.prepare();
  rt::DrawList splash;
  runtime.record(splash);
  window.show(splash);
  targets.report("launch to splash", msSinceLaunch(), 500, "ms");

  const auto timeSuspension = [&] {
    // The captures are initialised when the timer is posted, so both readings span the whole wait:
    // 5 ms of processor time in 1000 ms is 0.5%.
    runtime.timers().post(kSuspension, [&, watch = Stopwatch(), used = processorMs()] {
      targets.report("suspended", 100 * (processorMs() - used) / watch.ms(), 1, "% of a core");
      runtime.exit(0);
    });
  };
  // Counts up from -12: the watch restarts at 0 and is read at 48. Later frames pass 48, so the
  // focus is lost only once.
  int frame = -kFramesToSettle;
  Stopwatch watch;
  const rt::Subscription timing = runtime.enterFrame.listen([&] {
    if (!scenes.is_start()) return;
    // Past the logo, whose countdown would go on drawing for the first seconds of the suspension.
    if (frame == -kFramesToSettle) {
      const rt::Point start = scenes.targetScene()->part("start_btn").globalBounds().center();
      runtime.pointerPressed(start);
      runtime.pointerReleased(start);
    }
    if (++frame == 0) watch = {};
    if (frame != kFramesTimed) return;
    // 48 frames in 2000 ms make 24 a second; in 2020 ms they make 23.76, about 1% off.
    const double rate = kFramesTimed * 1000 / watch.ms();
    targets.report("off 24 frames a second", 100 * std::abs(rate / vorlo::Main::DEFALT_FPS - 1), 1, "%");
    SDL_Event focusLost{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}};
    SDL_PushEvent(&focusLost);
    runtime.timers().post(200, timeSuspension);
  });
  loop.run();
}

}  // namespace bench
