#pragma once

#include <chrono>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/Main.h"
#include "harness/Failure.h"
#include "harness/Finger.h"
#include "harness/TempFolder.h"
#include "platform/Headless.h"
#include "runtime/Runtime.h"
#include "runtime/host/Rasteriser.h"

namespace vorlo {
class GameScene;
class IFScene;
class PopUp;
}  // namespace vorlo

namespace harness {

/// That clock's time in milliseconds, such as CLOCK_THREAD_CPUTIME_ID's.
double clockMs(clockid_t clock);

/// The real game on a new save, with no window and on a virtual clock. One exists at a time.
/// Set up `machine` and `settings` first, then launch. What cannot be done throws `Failure`.
///
///     GameSession game;
///     game.enterStage(0);
///     game.finger.tap("/header_mc.menu_btn");
///     game.await("the menu", [&] { return game.isPopUpOpen("MenuPop"); });
class GameSession {
 public:
  /// How many frames anything is waited for, unless said.
  static constexpr int kPatience = 2400;

  GameSession();
  ~GameSession();

  // ---- The application's life ----

  /// Starts it at the splash. One that is running exits first; the save stays.
  void launch();
  /// The same, and runs until the title has started.
  void launchToTitle();
  /// Enters the stage of that custom number with the tutorial seen, and runs until its title popup has
  /// closed. It launches the application unless that is running.
  void enterStage(int customNo);
  /// The same, but it returns as soon as the curtain begins to close.
  void requestStage(int customNo);
  /// Deactivates it, lets that long pass, and activates it.
  void suspend(double seconds);
  void exit();
  /// Launched, and it has not exited.
  bool isRunning() const { return runtime_ && !runtime_->exitCode(); }

  // ---- Time ----

  /// At frame rate 0 a frame's time passes all the same, with its timers and outside answers.
  void run(int frames = 1);
  /// Runs until the condition holds, and says whether it came to.
  [[nodiscard]] bool until(const std::function<bool()>& condition, int within = kPatience);
  /// The same, but it is a failure when it does not.
  void await(const std::string& what, const std::function<bool()>& condition, int within = kPatience);
  void awaitScene(std::string_view className);
  /// Lets time pass without a frame, as in a stall.
  void pass(rt::Millis delay);
  /// Makes a call that a player's machine would make, and adds what it takes to `timeInGame` and
  /// `processorInGame`.
  void drive(const std::function<void(rt::Runtime&)>& call);

  // ---- What there is to see ----

  rt::Runtime& runtime() const;
  vorlo::Main& main() const;
  /// The current scene, started or not; null when there is none.
  vorlo::IFScene* scene() const;
  /// Null unless the current scene is the play scene.
  vorlo::GameScene* playScene() const;
  bool isSceneStarted(std::string_view className) const;
  /// The current scene's popup of that class, open or not.
  vorlo::PopUp* popUp(std::string_view className) const;
  bool isPopUpOpen(std::string_view className) const;

  /// A path starts at the stage being played; with `/` at the scene; with a popup's class name at that popup;
  /// with `Main` at the application; with `Overlay` at what the platform shows over it.
  rt::DisplayObject* find(std::string_view path) const;
  template <class T = rt::Clip>
  T& part(std::string_view path) const {
    if (auto* found = dynamic_cast<T*>(find(path))) return *found;
    throw Failure(std::string(path), "no such part");
  }

  /// The part of the stage that the screen shows.
  rt::Rect visibleArea() const;
  rt::Image screenshot() const;
  void saveScreenshot(const std::string& file) const;

  const TempFolder saveFolder;
  platform::Headless machine{saveFolder.path()};
  vorlo::Settings settings;
  Finger finger{*this};

  /// The effects played, the callbacks made by clips and the names of the clips that ended, in order.
  /// Clear them at will.
  std::vector<std::string> soundsPlayed, callsMade, clipsEnded;
  /// A new scene is in place behind the curtain.
  rt::Signal<vorlo::IFScene&> sceneMade;
  /// For one who draws the game: it has just been launched; a frame's time has passed.
  rt::Signal<> launched, framePassed;
  /// Real time, without what the tools spend on aiming and looking. Clear it at will.
  std::chrono::duration<double, std::milli> timeInGame{};
  /// The same in this thread's processor time; the game's other threads are not in it.
  std::chrono::duration<double, std::milli> processorInGame{};
  /// After each frame, one piece of the time that a window's loop would spare, which keeps the frames alike.
  /// Off for one who gives that time as the loop does.
  bool sparesAPiece = true;
  /// The frames that the game has run. A frame's time passes without one at frame rate 0.
  long framesRun = 0;

 private:
  void runFrame();

  std::unique_ptr<rt::Runtime> runtime_;
  rt::Handle<vorlo::Main> main_;
  std::vector<rt::Subscription> listeners_;
  double lastFrameAt_ = 0;
};

}  // namespace harness
