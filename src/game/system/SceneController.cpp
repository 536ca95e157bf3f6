/*
 * Changes scenes behind a curtain, one frame at a time. A request takes leave of the old scene,
 * notes the target and calls `beginChange`, which closes the curtain and listens for frames.
 * `stepChange` waits until it is closed, swaps the scenes once, and holds until the frame rate
 * gate passes and no ad or video covers the screen; `openCurtain` then starts the new scene or
 * wakes the waiting one. `started_` is false all the while, which makes pushes, returns and
 * suspend notices do nothing.
 */
#include "game/system/SceneController.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "game/Main.h"
#include "game/common/MyTweet.h"
#include "game/lib/InterAdMC.h"
#include "game/lib/SoundMaster.h"
#include "game/lib/VideoRewardsPlus.h"
#include "game/system/AdManager.h"
#include "game/system/MyClickManager.h"
#include "game/system/MySqlLite.h"
#include "game/system/store/StoragePanel.h"
#include "runtime/Runtime.h"
#include "runtime/core/Log.h"
#include "runtime/host/Clock.h"

namespace vorlo {
namespace {

// Frames of the curtain.
constexpr int kClosing = 2;
constexpr int kClosed = 10;
constexpr int kHeld = 11;

constexpr std::size_t kMostWaiting = 2;

/// The clock itself, not the time of the last pump: the gate must notice a swap that took long.
rt::Millis now() { return rt::Runtime::current().host().clock.elapsed(); }

// The names stand in the order of `SceneClass`; a value without a name here makes `at` throw.
std::string nameOf(SceneClass sceneClass) {
  constexpr std::array names{"SplashScene", "TitleScene", "DataScene", "GameScene"};
  return names.at(static_cast<std::size_t>(sceneClass));
}

/// One scene's mistake must not leave the application half suspended.
void notify(IFScene& scene, void (IFScene::*notice)()) {
  try {
    (scene.*notice)();
  } catch (const std::exception& error) {
    rt::log(error.what());
  }
}

}  // namespace

SceneController::SceneController(Main& main) : main_(main), loading_(rt::make<rt::Clip>("Loading")) {
  loading_->setName("loading");
  loading_->part("_in").gotoAndStop(1);
  preparing_ =
      rt::Runtime::current().picturesExpected.listen([this](auto& uses) { loading_->listPictures(uses, 1); });
}

void SceneController::registScence(SceneClass sceneClass, Factory factory) {
  factories_[sceneClass] = std::move(factory);
}

void SceneController::toScene(SceneClass sceneClass) {
  if (current_) main_.adManager->interAdMC->interAdCntAdd();
  // A redirect after the swap finds the new scene here, not yet started, and takes it down like
  // any other. While the next scene is still to be made there is none, and `leave` does nothing.
  leave(std::exchange(current_, nullptr));
  for (ScenePtr& scene : std::exchange(waiting_, {})) leave(std::move(scene));
  targetClass_ = sceneClass;
  returning_ = false;
  beginChange();
}

void SceneController::addScene(SceneClass sceneClass) {
  if (!started_) return;
  if (waiting_.size() == kMostWaiting) throw std::logic_error("★ERROR:addSceneは二回まで！！！");
  main_.adManager->interAdMC->interAdCntAdd();
  waiting_.push_back(std::exchange(current_, nullptr));
  waiting_.back()->_taiki();
  targetClass_ = sceneClass;
  returning_ = false;
  beginChange();
}

void SceneController::toTaikiFukki() {
  if (!started_ || waiting_.empty()) return;
  main_.adManager->interAdMC->interAdCntAdd();
  leave(std::exchange(current_, waiting_.back()));
  waiting_.pop_back();
  returning_ = true;
  beginChange();
}

void SceneController::_chudan() {
  if (!started_) return;
  chudanScene_ = current_.get();
  notify(*current_, &IFScene::_chudan);
}

void SceneController::_active() {
  // A scene that was not told of the suspension is not told of the resume either.
  if (started_ && current_.get() == chudanScene_.get()) notify(*current_, &IFScene::_active);
}

void SceneController::push_display() {
  if (main_.osType == Main::OS_TYPE_ANDROID || main_.so->integer("pushFlg") != 0) return;
  push_.emplace("qf-" + main_.settings.appPrefix, "1", main_.settings.push_domain)._regist();
  main_.so->data["pushFlg"] = 1;
  main_.so->flush();
  ++main_.adManager->zengamenCnt;
  ++pushCnt;
}

void SceneController::leave(ScenePtr scene) {
  if (!scene) return;
  scene->_remove();
  // Kept until `swapScenes`, because the curtain is still open and the scene still on display.
  leaving_.push_back(std::move(scene));
}

void SceneController::beginChange() {
  started_ = swapped_ = false;
  main_.adManager->_stop_jishaZengamen();
  main_.adManager->_stop_jishaWall();
  main_.adManager->_stop_interAdMC();
  // The one-time rule is dropped only in `openCurtain`, so a change that is redirected still runs
  // under it.
  gate_.start(onetimeRule_.value_or(usualRule_), now());

  // A change that is redirected keeps its curtain as far closed as it is.
  if (!isChanging()) {
    change_ = rt::Runtime::current().enterFrame.listen([this] { stepChange(); });
    main_.addChild(loading_);
    StoragePanel::raise(main_);
    loading_->gotoAndPlay(kClosing);
  }
  main_.soundMaster->no_play_del_all();
}

void SceneController::stepChange() {
  if (main_.chudanFlg) return;
  gate_.countFrame();
  // A redirect at frame 6 plays on to 10 and swaps there; one made while the curtain is held at 11
  // swaps at the next step.
  if (loading_->currentFrame() < kClosed) return;
  if (!swapped_) swapScenes();

  const bool covered = main_.adManager->_is_disp_interAdMC() || main_.videoRewards->isVideoPlaying();
  // `startIfDue` stands last because it may put up an ad: it is asked only when the gate has
  // passed and nothing covers the screen, and a yes keeps the curtain closed.
  if (gate_.passes(main_.fps, now()) && !covered && !main_.adManager->interAdMC->startIfDue()) openCurtain();
}

void SceneController::swapScenes() {
  swapped_ = true;
  loading_->gotoAndStop(kHeld);
  for (const ScenePtr& scene : std::exchange(leaving_, {})) {
    scene->_delete();
    main_.myClickManager->removeEventListenerAll(*scene);
    scene->removeFromParent();
  }
  for (const ScenePtr& scene : waiting_) scene->removeFromParent();

  if (!returning_) makeScene();
  // The order of these calls decides what lies on top: scene, curtain, ad, storage panel, from the
  // bottom up.
  main_.addChild(current_);
  loading_->bringToFront();
  if (main_.adManager->_is_disp_interAdMC()) main_.adManager->interAdMC->bringToFront();
  StoragePanel::raise(main_);
  if (!returning_) sceneMade.emit(*current_);

  // Waits for the writes already posted, a pause that the closed curtain hides.
  main_.so->backupEXE();
  rt::Runtime::current().prepare();
}

void SceneController::makeScene() {
  const auto factory = factories_.find(targetClass_);
  if (factory == factories_.end()) {
    throw std::logic_error("★ERROR:" + nameOf(targetClass_) +
                           "はシーンコントローラーに登録されていません！！");
  }
  // The factory is looked up first, so an unregistered scene throws before this one-time start is
  // spent. The start itself comes before the first scene is built.
  if (!std::exchange(gameLoaded_, true)) {
    main_.adManager->ad_id = main_.myTW->get_ad_id();
    main_._start();
  }
  current_ = factory->second();
}

void SceneController::openCurtain() {
  change_.cancel();
  onetimeRule_.reset();
  loading_->play();
  loading_->setTouches(false);
  loading_->part("_in").gotoAndStop(1);
  started_ = true;
  returning_ ? current_->_fukki() : current_->_start();
  rt::log(std::string(current_->className()) + " has started");
}

}  // namespace vorlo
