/*
 * Runs the game step by step on the virtual clock of `machine`. `launch` builds a runtime and
 * hooks up the listeners that fill the public logs. From then on `runFrame` moves the clock, lets
 * timers fire and gives the game a frame, and `until` and `await` repeat that up to a limit.
 * Frames, pumps and pointer events go through `drive`, which adds up their cost. Here the clock
 * moves only in `pass`.
 */
#include "harness/GameSession.h"

#include <algorithm>
#include <cmath>

#include "game/lib/Pro.h"
#include "game/lib/SoundMaster.h"
#include "game/scenes/play/GameScene.h"
#include "game/system/SceneController.h"
#include "game/system/StatusManager.h"
#include "game/vorlostage/StageRegistry.h"
#include "harness/Workshop.h"
#include "platform/graphics/Png.h"

namespace harness {

// Seconds and nanoseconds are both brought to milliseconds: 2 s and 500,000,000 ns give 2500.
double clockMs(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

GameSession::GameSession() = default;
// Members go in reverse order of declaration: the listeners before the runtime they listen to, the
// runtime before `machine`, and the save folder last. `exit` is not called here.
GameSession::~GameSession() = default;

void GameSession::launch() {
  exit();
  // The subscriptions belong to the old runtime and its `Main`, so they are dropped while both
  // still exist.
  listeners_.clear();
  runtime_.reset();
  runtime_ = std::make_unique<rt::Runtime>(machine.host(), sharedLibrary());
  // The clock runs on across launches, so the frame schedule starts again from its present time.
  lastFrameAt_ = static_cast<double>(machine.clock.elapsed());
  main_ = &runtime_->root().add<vorlo::Main>(settings);

  listeners_.push_back(
      runtime_->called.listen([this](std::string_view name) { callsMade.emplace_back(name); }));
  listeners_.push_back(
      runtime_->clipEnded.listen([this](std::string_view name) { clipsEnded.emplace_back(name); }));
  listeners_.push_back(main_->soundMaster->effectPlayed.listen(
      [this](std::string_view name) { soundsPlayed.emplace_back(name); }));
  listeners_.push_back(
      main_->sceneController->sceneMade.listen([this](vorlo::IFScene& scene) { sceneMade.emit(scene); }));
  // Comes last, so that whoever listens finds `Main` and the logs in place.
  launched.emit();
}

void GameSession::launchToTitle() {
  launch();
  awaitScene("TitleScene");
}

void GameSession::enterStage(int customNo) {
  requestStage(customNo);
  await("the stage to start", [this] { return playScene() && playScene()->stageStartFlg(); });
}

void GameSession::requestStage(int customNo) {
  // The binary search needs the registry's numbers in ascending order.
  if (!std::ranges::binary_search(vorlo::StageRegistry::numbers(), customNo))
    throw Failure("stage " + std::to_string(customNo), "no such stage");
  if (!isRunning()) launch();
  // A fresh launch has no started scene yet, and the change of scene below is asked for only once
  // there is one.
  await("a scene", [this] { return main().sceneController->is_start(); });

  // What the title does on a tap, but for asking whether the stage is open.
  vorlo::Main& app = main();
  app.lastPlayStageNo = app.pro->transrateCustomToStageNo(customNo);
  app.retryFlg = false;
  app.stm->setHowToPlayFlg(1);
  app.stm->setSelectStageNo(app.lastPlayStageNo);
  app.sceneController->toScene(vorlo::SceneClass::GameScene);
}

void GameSession::suspend(double seconds) {
  runtime().deactivated.emit();
  // In steps, so that timers fire on the way.
  rt::Millis left = std::llround(seconds * 1000);
  // Steps last at least a second, and longer waits are cut into about 2000: 10 s passes in ten
  // steps of 1000 ms, three hours in 2000 steps of 5400 ms. The last step is cut to what is left.
  // If the game exits on the way, the loop ends and no activation follows.
  const rt::Millis step = std::max<rt::Millis>(1000, left / 2000);
  for (; left > 0 && isRunning(); left -= step) pass(std::min(left, step));
  if (isRunning()) runtime_->activated.emit();
}

void GameSession::exit() {
  if (isRunning()) runtime_->exiting.emit();
}

void GameSession::run(int frames) {
  for (int i = 0; i < frames; ++i) runFrame();
}

// `lastFrameAt_` keeps the fraction that the clock's whole milliseconds lose. At 30 frames a
// second from time 0, frames are due at 33.3, 66.7 and 100, so the passes are 33, 34 and 33 ms. At
// rate 0 the default rate sets the length of the wait.
void GameSession::runFrame() {
  if (!isRunning()) throw Failure("a running application", runtime_ ? "that it has exited" : "none launched");
  const double rate = runtime_->frameRate();
  const auto now = static_cast<double>(machine.clock.elapsed());
  const double period = 1000 / (rate > 0 ? rate : vorlo::Main::DEFALT_FPS);
  // A frame that is overdue is not made up for.
  lastFrameAt_ = lastFrameAt_ + period > now ? lastFrameAt_ + period : now + period;
  pass(std::llround(lastFrameAt_ - now));
  // Timers that fired during the wait may have ended the game or changed its rate, so both are
  // asked again.
  if (isRunning() && runtime_->frameRate() > 0) {
    drive(&rt::Runtime::frame);
    ++framesRun;
  }
  framePassed.emit();
  // A window's loop gives more while it waits for the next frame; one piece keeps the frames alike.
  if (isRunning() && sparesAPiece) runtime_->useSpareTime();
}

// The condition is tested before each frame, so one that already holds costs no time. With
// `within` at 3 it is tested up to four times around three frames. A game that exits meanwhile
// makes `runFrame` throw.
bool GameSession::until(const std::function<bool()>& condition, int within) {
  for (; !condition(); --within) {
    if (within <= 0) return false;
    runFrame();
  }
  return true;
}

void GameSession::await(const std::string& what, const std::function<bool()>& condition, int within) {
  if (!until(condition, within))
    throw Failure(what, "that " + std::to_string(within) + " frames did not bring it");
}

void GameSession::awaitScene(std::string_view className) {
  await(std::string(className), [&] { return isSceneStarted(className); });
}

void GameSession::pass(rt::Millis delay) {
  // The clock has to move first, so that the pump sees the timers that have come due.
  machine.clock.advance(delay);
  drive(&rt::Runtime::pump);
}

// The totals are added after the call returns, so a call that throws adds nothing.
void GameSession::drive(const std::function<void(rt::Runtime&)>& call) {
  const auto began = std::chrono::steady_clock::now();
  const double processorBegan = clockMs(CLOCK_THREAD_CPUTIME_ID);
  call(runtime());
  timeInGame += std::chrono::steady_clock::now() - began;
  processorInGame +=
      std::chrono::duration<double, std::milli>(clockMs(CLOCK_THREAD_CPUTIME_ID) - processorBegan);
}

// The runtime is kept after an exit until the next launch, so this still answers then; `isRunning`
// tells the two apart.
rt::Runtime& GameSession::runtime() const {
  if (!runtime_) throw Failure("an application", "none launched");
  return *runtime_;
}

vorlo::Main& GameSession::main() const {
  if (!main_) throw Failure("an application", "none launched");
  return *main_;
}

vorlo::IFScene* GameSession::scene() const { return main().sceneController->targetScene(); }

vorlo::GameScene* GameSession::playScene() const { return dynamic_cast<vorlo::GameScene*>(scene()); }

bool GameSession::isSceneStarted(std::string_view className) const {
  // `scene()` is used without a null check, on the understanding that a started controller has a
  // scene.
  return main().sceneController->is_start() && scene()->className() == className;
}

vorlo::PopUp* GameSession::popUp(std::string_view className) const {
  return scene() ? dynamic_cast<vorlo::PopUp*>(scene()->find(className)) : nullptr;
}

bool GameSession::isPopUpOpen(std::string_view className) const {
  const vorlo::PopUp* found = popUp(className);
  return found && found->isOpened();
}

rt::DisplayObject* GameSession::find(std::string_view path) const {
  const auto inside = [](rt::Container* start, std::string_view rest) -> rt::DisplayObject* {
    return start && !rest.empty() ? start->find(rest) : start;
  };
  if (path.starts_with('/')) return inside(scene(), path.substr(1));

  const std::string_view first = path.substr(0, path.find('.'));
  // For `MenuPop.close_btn` this is `close_btn`. Without a dot, `first` is the whole path and
  // `rest` is empty, which gives the start itself.
  const std::string_view rest = path.substr(std::min(first.size() + 1, path.size()));
  if (first == "Main") return inside(&main(), rest);
  if (first == "Overlay") return inside(&runtime().overlay(), rest);
  if (vorlo::PopUp* start = popUp(first)) return inside(start, rest);
  // The first name was no known start, so the whole path is looked up in the stage. Outside the
  // play scene that gives null.
  return inside(playScene() ? &playScene()->stage().clip() : nullptr, path);
}

// The area is centred on the stage, so a display 100 units wider than the stage begins at x = -50.
rt::Rect GameSession::visibleArea() const {
  const double width = main().displayWidth;
  const double height = main().displaynHeight;
  return {(vorlo::Main::stageWidth - width) / 2, (vorlo::Main::stageHeight - height) / 2, width, height};
}

rt::Image GameSession::screenshot() const {
  rt::DrawList list;
  runtime().record(list);
  return render(list, visibleArea());
}

void GameSession::saveScreenshot(const std::string& file) const { platform::savePng(screenshot(), file); }

}  // namespace harness
