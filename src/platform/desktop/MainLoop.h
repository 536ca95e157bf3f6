#pragma once

#include <vector>

#include "platform/desktop/FramePacer.h"
#include "platform/desktop/Speaker.h"
#include "runtime/core/Signal.h"
#include "runtime/core/Timers.h"
#include "runtime/draw/Picture.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace rt {
class Runtime;
}

namespace platform {

class Window;

/// Drives a runtime in real time: gives it the window's input, runs its frames, shows and plays the result.
class MainLoop {
 public:
  MainLoop(rt::Runtime& runtime, Window& window);

  /// Until the application exits; returns its exit code.
  int run();

 private:
  void advance();
  void sleep() const;
  rt::Millis timeToSleep() const;
  void handle(const SDL_Event& event);
  void handle(const SDL_WindowEvent& event);
  void setActive(bool active);
  void wake();
  void followKeyboardFocus();

  rt::Runtime& runtime_;
  Window& window_;
  Speaker speaker_;
  FramePacer pacer_;
  rt::DrawList list_;
  std::vector<rt::Subscription> preparing_;
  /// From the start: without a window manager, no event ever says so.
  bool active_ = true;
  /// The press that woke the game; its release goes nowhere either.
  bool wakingPress_ = false;
};

}  // namespace platform
