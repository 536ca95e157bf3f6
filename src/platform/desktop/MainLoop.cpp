#include "platform/desktop/MainLoop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/desktop/Window.h"
#include "runtime/Runtime.h"
#include "runtime/display/TextField.h"
#include "runtime/host/Clock.h"
#include "runtime/host/Http.h"

namespace platform {
namespace {

// Answers from the network and the ends of sounds wake nobody, so they are looked for this often.
constexpr rt::Millis kLongestSleep = 80;
constexpr rt::Millis kSleepWhileFetching = 10;
/// Spare time is given only when it leaves the next frame this much: a piece of spare work takes a few.
constexpr rt::Millis kSparePiece = 20;

}  // namespace

MainLoop::MainLoop(rt::Runtime& runtime, Window& window)
    : runtime_(runtime), window_(window), speaker_(runtime.mixer()), preparing_(window.follow(runtime)) {}

int MainLoop::run() {
  while (!runtime_.exitCode()) {
    advance();
    followKeyboardFocus();
    while (timeToSleep() >= kSparePiece && runtime_.useSpareTime()) {
    }
    sleep();
    for (SDL_Event event; !runtime_.exitCode() && SDL_PollEvent(&event);) handle(event);
  }
  return *runtime_.exitCode();
}

void MainLoop::advance() {
  const auto now = static_cast<double>(runtime_.host().clock.elapsed());
  if (pacer_.takeFrame(now, runtime_.frameRate())) {
    runtime_.frame();
  } else {
    runtime_.pump();
    if (runtime_.frameRate() > 0) return;  // the next frame shows what has changed
  }
  runtime_.record(list_);
  window_.show(list_);
}

void MainLoop::sleep() const {
  const auto time = static_cast<int>(timeToSleep());
  // With some drivers SDL waits by looking every millisecond, which is too dear for a game in the background.
  if (active_) {
    SDL_WaitEventTimeout(nullptr, time);
  } else {
    SDL_Delay(time);
  }
}

rt::Millis MainLoop::timeToSleep() const {
  const rt::Millis now = runtime_.host().clock.elapsed();
  rt::Millis until = now + (runtime_.host().http.busy() ? kSleepWhileFetching : kLongestSleep);
  if (const auto timer = runtime_.timers().nextDue()) until = std::min(until, *timer);
  if (const auto frame = pacer_.nextDue(runtime_.frameRate())) {
    until = std::min(until, static_cast<rt::Millis>(std::ceil(*frame)));
  }
  return std::max<rt::Millis>(0, until - now);
}

void MainLoop::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      if (!active_) {
        wake();
        break;
      }
      wakingPress_ = false;  // a waking press whose release never came is over
      // A press on a bar would reach what lies off the stage, where the player cannot see it.
      if (window_.shows(event.button.x, event.button.y))
        runtime_.pointerPressed(window_.toStage(event.button.x, event.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT && !std::exchange(wakingPress_, false))
        runtime_.pointerReleased(window_.toStage(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION: runtime_.pointerMoved(window_.toStage(event.motion.x, event.motion.y)); break;
    case SDL_TEXTINPUT:
      if (rt::TextField* field = runtime_.focus()) field->type(event.text.text);
      break;
    case SDL_KEYDOWN:
      if (event.key.keysym.sym == SDLK_BACKSPACE && runtime_.focus()) runtime_.focus()->eraseLast();
      break;
    case SDL_WINDOWEVENT: handle(event.window); break;
    case SDL_AUDIODEVICEREMOVED:
      if (speaker_.plays(event.adevice.which)) speaker_.lost();
      break;
    case SDL_QUIT:
      // The last save may wait for a busy disk; the player has gone already.
      window_.hide();
      runtime_.exiting.emit();
      if (!runtime_.exitCode()) runtime_.exit(0);
      break;
  }
}

void MainLoop::handle(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED: setActive(false); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED: setActive(true); break;
    case SDL_WINDOWEVENT_LEAVE: runtime_.pointerLeft(); break;
    case SDL_WINDOWEVENT_EXPOSED: window_.invalidate(); break;
  }
}

void MainLoop::setActive(bool active) {
  if (active == active_) return;
  active_ = active;
  speaker_.setAwake(active);
  runtime_.pump();
  (active ? runtime_.activated : runtime_.deactivated).emit();
}

// Without a window manager nobody hands the focus back, and a game left paused would take presses
// that act unseen. So a press on it is the player's return, and does no more, like the click that
// focuses a window under a window manager.
void MainLoop::wake() {
  wakingPress_ = true;
  window_.takeFocus();
  setActive(true);
}

// Text input brings up the input method, or a keyboard on the screen, so it is on only while it is wanted.
void MainLoop::followKeyboardFocus() {
  const bool wanted = runtime_.focus() != nullptr;
  if (wanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace platform
