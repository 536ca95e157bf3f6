#include <SDL.h>
#include <gmock/gmock.h>

#include "harness/TempFolder.h"
#include "platform/Headless.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/FramePacer.h"
#include "platform/desktop/MainLoop.h"
#include "platform/desktop/Window.h"
#include "platform/graphics/CairoRasteriser.h"
#include "runtime/Runtime.h"
#include "runtime/assets/Library.h"
#include "runtime/display/TextField.h"

namespace platform {
namespace {

// Wakes every 7 ms, so nearly every frame runs late.
int framesBetween(FramePacer& pacer, int from, int until, double rate) {
  int frames = 0;
  for (int now = from; now < until; now += 7) frames += pacer.takeFrame(now, rate);
  return frames;
}

TEST(FramePacer, HoldsEachRateWithoutDrift) {
  FramePacer pacer;
  EXPECT_EQ(framesBetween(pacer, 0, 100'000, 24), 2400);
  EXPECT_NEAR(framesBetween(pacer, 100'000, 200'000, 30), 3000, 1);
  EXPECT_EQ(framesBetween(pacer, 200'000, 300'000, 0), 0);
  EXPECT_FALSE(pacer.nextDue(0));
  EXPECT_EQ(framesBetween(pacer, 300'000, 301'000, 24), 24);
}

TEST(FramePacer, DoesNotRaceAfterAStall) {
  FramePacer pacer;
  framesBetween(pacer, 0, 1000, 24);
  EXPECT_EQ(framesBetween(pacer, 5000, 6000, 24), 24);
}

TEST(Window, FitsTheDisplayInTheStagesProportions) {
  EXPECT_EQ(Window::sizeFor(2560, 1440), (rt::Point{640, 1120}));
  for (const auto& [width, height] : {std::pair{1920, 1080}, {1366, 768}, {3840, 2160}, {600, 1400}}) {
    const rt::Point size = Window::sizeFor(width, height);
    EXPECT_EQ(size.x * 1120, size.y * 640);
    EXPECT_TRUE(size.x <= width && size.y < height);
    EXPECT_TRUE(size.x == width || size.y > height * 0.9) << height;
  }
}

TEST(Desktop, KeepsASecondCopyOfTheGameOffTheSavesUntilTheFirstHasGone) {
  const harness::TempFolder home;
  SDL_setenv("XDG_DATA_HOME", home.path().c_str(), 1);
  std::optional<Desktop> first(std::in_place);
  EXPECT_THROW(Desktop(), std::runtime_error);
  first.reset();
  EXPECT_NO_THROW(Desktop());
}

/// A loop on a window of SDL's offscreen driver, fed with events of the test's own.
class RunningLoop : public testing::Test {
 protected:
  static void push(SDL_Event event) { SDL_PushEvent(&event); }
  static void pushWindowEvent(Uint8 what) { push({.window = {.type = SDL_WINDOWEVENT, .event = what}}); }
  /// On the bottom right-hand corner of the stage, where `field` is.
  static void pushPress(Uint32 type) {
    SDL_Rect display{};
    SDL_GetDisplayUsableBounds(0, &display);
    const auto [width, height] = Window::sizeFor(display.w, display.h);
    ASSERT_LT(width, 600) << "the press only hits if it is scaled to the stage";
    push({.button = {.type = type,
                     .button = SDL_BUTTON_LEFT,
                     .x = static_cast<int>(width) - 5,
                     .y = static_cast<int>(height) - 5}});
  }

  const harness::TempFolder home;

 private:
  const bool offscreen_ = [this] {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    return SDL_setenv("XDG_DATA_HOME", home.path().c_str(), 1) == 0;
  }();

 protected:
  CairoRasteriser rasteriser;
  Window window{rasteriser};
  Desktop desktop;
  rt::Library library{desktop.host().files, rasteriser};
  rt::Runtime runtime{desktop.host(), library};
  MainLoop loop{runtime, window};
  rt::TextField& field = runtime.root().add<rt::TextField>();
  std::vector<std::string> seen;
};

TEST_F(RunningLoop, PassesOnInputAndTheLifecycleAndWakesForTimersAtRateZero) {
  field.makeEditable({600, 1080, 40, 40});
  pushPress(SDL_MOUSEBUTTONDOWN);
  push({.text = {.type = SDL_TEXTINPUT, .text = "a前进"}});
  push({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_BACKSPACE}}});
  pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);

  const rt::Subscription listeners[]{
      runtime.enterFrame.listen([&] { seen.push_back("frame"); }),
      runtime.deactivated.listen([&] {
        seen.push_back("deactivated");
        runtime.setFrameRate(0);
        runtime.timers().post(150, [&] { pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED); });
      }),
      runtime.activated.listen([&] {
        seen.push_back("activated");
        push({.type = SDL_QUIT});
      }),
      runtime.exiting.listen([&] { runtime.exit(7); }),
  };
  EXPECT_EQ(loop.run(), 7);
  EXPECT_THAT(seen, testing::ElementsAre("frame", "deactivated", "activated"));
  EXPECT_EQ(field.text(), "a前");
}

// As it is without a window manager, once another window has taken the focus and gone.
TEST_F(RunningLoop, APressOnAPausedWindowBringsTheGameBackAndDoesNothingElse) {
  field.makeEditable({600, 1080, 40, 40});
  pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  pushPress(SDL_MOUSEBUTTONDOWN);
  pushPress(SDL_MOUSEBUTTONUP);

  const rt::Subscription listeners[]{
      runtime.deactivated.listen([&] {
        seen.push_back("deactivated");
        runtime.setFrameRate(0);
        runtime.timers().post(500, [&] { runtime.exit(1); });
      }),
      runtime.activated.listen([&] {
        seen.push_back("activated");
        runtime.timers().post(50, [&] { runtime.exit(0); });
      }),
  };
  EXPECT_EQ(loop.run(), 0);
  EXPECT_THAT(seen, testing::ElementsAre("deactivated", "activated"));
  EXPECT_EQ(runtime.focus(), nullptr) << "the press went on to the field";
}

// The last save may wait a while for a busy disk, and a window that stays up meanwhile looks hung.
TEST_F(RunningLoop, ClosingHidesTheWindowBeforeTheLastSave) {
  window.open({.width = 1, .height = 1, .pixels = {0xff000000}});
  ASSERT_TRUE(window.isShown());
  bool shownWhileSaving = true;
  const rt::Subscription exiting = runtime.exiting.listen([&] { shownWhileSaving = window.isShown(); });
  push({.type = SDL_QUIT});
  EXPECT_EQ(loop.run(), 0);
  EXPECT_FALSE(shownWhileSaving);
}

}  // namespace
}  // namespace platform
