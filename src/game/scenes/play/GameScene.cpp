/*
 * Runs one play of a stage: it builds the furniture, popups and stage, steps them each frame, and
 * carries the play through to its result. Most of the work is handed to helpers for scrolling,
 * dragging, scoring, pausing and the ending, and the stage reaches them through this class.
 * play_loop() steps the popups, then either holds the stage under an active popup or runs
 * stepPlay(). When the stage reports an ending, EndFlow saves and counts frames, and the result
 * popup opens when the count runs out. Retry and title both leave through the scene controller.
 */
#include "game/scenes/play/GameScene.h"

#include <algorithm>

#include "game/Main.h"
#include "game/extensions/UMeng.h"
#include "game/lib/BitmapDataMaster.h"
#include "game/lib/Pro.h"
#include "game/lib/SoundMaster.h"
#include "game/my_utils/MyFuncs.h"
#include "game/popups/AnkeEndPop.h"
#include "game/popups/AnkePop.h"
#include "game/popups/FollowmePop.h"
#include "game/popups/MessengerPopUps.h"
#include "game/popups/ReviewPop.h"
#include "game/popups/SharePop.h"
#include "game/popups/TicketPop.h"
#include "game/scenes/play/Action1Ctrl.h"
#include "game/scenes/play/AdMovieFailPop.h"
#include "game/scenes/play/AdMovieHelpPop.h"
#include "game/scenes/play/ClearPop.h"
#include "game/scenes/play/EndFlow.h"
#include "game/scenes/play/GameHeader.h"
#include "game/scenes/play/GameoverPop.h"
#include "game/scenes/play/HintPop.h"
#include "game/scenes/play/HowToPlayPop.h"
#include "game/scenes/play/ItemCtrl.h"
#include "game/scenes/play/ItemDrag.h"
#include "game/scenes/play/ItemGetPop.h"
#include "game/scenes/play/MenuPop.h"
#include "game/scenes/play/ScoreBoard.h"
#include "game/scenes/play/StagePause.h"
#include "game/scenes/play/StageScroller.h"
#include "game/scenes/play/StageTitlePop.h"
#include "game/scenes/play/TapEffects.h"
#include "game/scenes/records/CollectionPop.h"
#include "game/system/Ad.h"
#include "game/system/AdManager.h"
#include "game/system/MyClickManager.h"
#include "game/system/SceneController.h"
#include "game/system/StatusManager.h"
#include "game/vorlostage/StageRegistry.h"

namespace vorlo {
namespace {

// Hands the same part back, so that it can be raised within the constructor's initialiser list.
template <class T>
T& inFront(T& part) {
  part.bringToFront();
  return part;
}

}  // namespace

GameScene::GameScene(Main& main)
    : PopUpScene(main, "GameScene"),
      stageNo(main.stm->selectStageNo()),
      stageCustomNo(main.pro->transrateStageCustomNo(stageNo)),
      tapEffects_(std::make_unique<TapEffects>(*this)),
      header_mc(inFront(part<GameHeader>("header_mc"))),
      itemCtrl(addNamed<ItemCtrl>("itemCtrl", main, *this)),
      action1Ctrl(addNamed<Action1Ctrl>("action1Ctrl", main, *this)),
      scoreBoard_(std::make_unique<ScoreBoard>(inFront(part("score_board")), *main.stm)),
      drag_(std::make_unique<ItemDrag>(*this)),
      endFlow_(std::make_unique<EndFlow>(main, stageNo)),
      pause_(std::make_unique<StagePause>()) {
  // Must come before the header's _init(), which takes the header's present y as its resting
  // place.
  placeAroundVisibleArea();
  header_mc._init(main, *this);
  itemCtrl._init();
  action1Ctrl._init();
  part("title_btn").hide();
  addPopUps();
  addStage();
  // Needs the stage made by addStage(), whose promises name the items to expect.
  main.bitmapDataMaster->expectStage(stageNo, stage_->promises().items);
}

GameScene::~GameScene() = default;

// On a screen that shows more than the stage, the furniture moves out towards its edges.
void GameScene::placeAroundVisibleArea() {
  // The larger of the two is taken, so the shift is never below ZURE_Y_MAX.
  const int zureY = std::max(main.stdY, Main::ZURE_Y_MAX);
  header_mc.moveBy(0, zureY);
  part("score_board").moveBy(main.stdX, zureY);
  part("left_btn").moveBy(main.stdX, 0);
  part("right_btn").moveBy(-main.stdX, 0);

  rt::Clip& placeholder = part("ctrl_dummy");
  // The controls move by the opposite of the header's vertical shift, and both take the same spot,
  // since one is open at a time.
  const rt::Point ctrlPosition{placeholder.x(), placeholder.y() - zureY};
  itemCtrl.moveTo(ctrlPosition);
  action1Ctrl.moveTo(ctrlPosition);
  placeholder.removeFromParent();
}

void GameScene::addPopUps() {
  menuPop_ = &addPopUp<MenuPop>(main, *this);
  clearPop_ = &addPopUp<ClearPop>(main, *this);
  gameoverPop_ = &addPopUp<GameoverPop>(main, *this);
  itemGetPop_ = &addPopUp<ItemGetPop>(main, *this);
  stageTitlePop_ = &addPopUp<StageTitlePop>(main, *this);
  auto& videoFailed = addPopUp<AdMovieFailPop>(main, *this);
  hintPop_ = &addPopUp<HintPop>(main, *this);
  // The hint popup is given both notices here, so they have to exist by now.
  hintPop_->setNotices(videoFailed, addPopUp<AdMovieHelpPop>(main, *this));
  addPopUp<TicketPop>(main, *this);
  collectionPop_ = &addPopUp<CollectionPop>(main, *this);
  howToPlayPop_ = &addPopUp<HowToPlayPop>(main, *this);
  addPublisherPopUps();
}

// They lead to one another; `call_popupOpened` opens the first.
void GameScene::addPublisherPopUps() {
  // The name is looked up when the opener runs, not now, so AnkePop can lead to popups that are
  // added after it.
  const auto opener = [this](const char* name) { return [this, name] { openPopUp(part<PopUp>(name)); }; };
  addPopUp<AnkePop>(main, *this, opener("AnkeEndPop"), opener("ReviewPop"));
  addPopUp<AnkeEndPop>(main, *this);
  addPopUp<ReviewPop>(main, *this, opener("AnkeEndPop"));
  addPopUp<SharePop>(main, *this, opener("LineAtPop"));
  addPopUp<LineAtPop>(main, *this);
  addPopUp<FollowmePop>(main, *this);
}

void GameScene::addStage() {
  stage_ = StageRegistry::make(stageCustomNo, main, *this);
  rt::Clip& placeholder = part("stage_dummy");
  stage_->clip().setName("stage");
  // Takes the placeholder's index, so the stage lies at the depth the layout gave it. This has to
  // be read before the placeholder is removed.
  addChildAt(stage_->clip().shared_from_this(), childIndex(placeholder));
  placeholder.removeFromParent();
  scroller_ = std::make_unique<StageScroller>(stage_->clip(), stage_->getDisplayArea(), part("left_btn"),
                                              part("right_btn"));
}

// ---- The scene's life ----

void GameScene::_start() {
  startLoop();
  main.myClickManager->addEventListener(part("left_btn"), [this] { scroller_->turn(-1); });
  main.myClickManager->addEventListener(part("right_btn"), [this] { scroller_->turn(+1); });
  subscriptions_.push_back(released.listen([this](const auto&) { drag_->drop(); }));
  // Leaving the area drops a dragged item just as letting go does.
  subscriptions_.push_back(rolledOut.listen([this](const auto&) { drag_->drop(); }));
  subscriptions_.push_back(stage_->ended.listen([this](StageEvent event) { onStageEnded(event); }));

  if (main.retryFlg) {
    // A retry shows no title, so nothing would set this later. Otherwise call_popupClosed() sets
    // it once the title has closed.
    stageStartFlg_ = true;
  } else {
    openPopUp(*stageTitlePop_);
  }
  if (!isLastStage()) main.soundMaster->playBGM(SoundMaster::BGM_Main1);
  stage_->_start();
  subscriptions_.push_back(
      stage_->clip().pressed.listen([this](const auto&) { tapEffects_->mark(pointer()); }));
  showBanner();
}

void GameScene::play_loop() {
  // The whole frame is skipped under the interstitial, so popups, stage and the ending's countdown
  // all stand still.
  if (main.adManager->_is_disp_interAdMC()) return;
  header_mc.slideOut();
  stepPopUps();
  // A closing popup is no longer active, so the stage steps through the title's fade; only its start flag
  // waits for the title to have gone.
  if (isAnyPopUpActive()) {
    pause_->hold(stage_->clip());
  } else {
    pause_->release();
    stepPlay();
  }
}

void GameScene::stepPlay() {
  scroller_->step();
  stage_->play_loop();
  itemCtrl.play_loop();
  action1Ctrl.play_loop();
  // Runs after the stage's step and only while no popup is active. A count of 36 falls below 0 on
  // the 37th call, and that is when the result opens.
  if (endFlow_->countDown(EVENT_CLEAR)) showClear();
  if (endFlow_->countDown(EVENT_GAMEOVER)) showGameover();
  drag_->follow();
  tapEffects_->step();
  header_mc.slideIn();
}

void GameScene::_remove() {
  removePopUps();
  // Ends the listening before the stage is taken down, so that no late release or ending reaches a
  // scene being dismantled.
  subscriptions_.clear();
  // Stops the clips inside the stage but not the stage's own clip.
  MyFuncs::childStop(stage_->clip());
  stage_->_remove();
  stopLoop();
  main.myClickManager->removeEventListenerAll(*this);
  main.adManager->_adStopAll();
  main.adManager->hideBanner();
}

void GameScene::_delete() { main.soundMaster->stopSEAll(); }

void GameScene::_taiki() {
  stopLoop();
  main.adManager->_adStopAll();
  main.soundMaster->stopBGM();
  main.soundMaster->stopSEAll();
  main.adManager->hideBanner();
}

// Undoes the stopped loop and the hidden banner of _taiki().
void GameScene::_fukki() {
  startLoop();
  showBanner();
}

// Hides the banner alone. The loop goes on, unlike in _taiki().
void GameScene::_chudan() { main.adManager->hideBanner(); }

void GameScene::_active() { showBanner(); }

void GameScene::showBanner() {
  // A result popup hides the banner, so coming back to the scene must not bring it up again over
  // one.
  if (!clearPop_->_isActive() && !gameoverPop_->_isActive()) main.adManager->showBanner();
}

// Stages count from 0: of 40 stages, the last is number 39.
bool GameScene::isLastStage() const { return stageNo == main.pro->STAGE_NUM() - 1; }

// ---- What the stage asks for ----

void GameScene::setItemCtrl() { setCtrl(&itemCtrl); }

void GameScene::setAction1Ctrl() { setCtrl(&action1Ctrl); }

void GameScene::setCtrl(IFCtrl* ctrl) {
  // Null opens the latest control again, which works because delCtrl() closes it without
  // forgetting it. A new control first closes the old one.
  if (ctrl) {
    delCtrl();
    activeCtrl_ = ctrl;
  }
  if (activeCtrl_) activeCtrl_->_open();
}

void GameScene::delCtrl() {
  if (activeCtrl_) activeCtrl_->_close();
}

void GameScene::closeHeader() { header_mc.leave(); }

bool GameScene::registGetItem(int itemNo, bool silent) {
  // A refused item changes nothing here except that the notice plays, and false tells the caller
  // that the item was not taken.
  if (!itemCtrl._add(itemNo)) {
    part("itemMax_mc").gotoAndPlay(2);
    return false;
  }
  if (!silent) {
    // Set before the opening, so the popup has its item by the time it opens.
    itemGetPop_->itemNo = itemNo;
    openPopUp(*itemGetPop_);
    main.soundMaster->playSE(SoundMaster::SE_Item);
  }
  return true;
}

void GameScene::drugItem(int itemNo) { drag_->pickUp(itemNo); }

void GameScene::lockStageMove() { scroller_->setLocked(true); }
void GameScene::unlockStageMove() { scroller_->setLocked(false); }
void GameScene::moveStage(int screenNo) { scroller_->moveTo(screenNo); }
int GameScene::stageMoveNo() const { return scroller_->screen(); }
bool GameScene::isScrolling() const { return scroller_->isMoving(); }

void GameScene::addScore(int points) { scoreBoard_->add(points); }
void GameScene::setScoreBoard() { scoreBoard_->setVisible(true); }
void GameScene::delScoreBoard() { scoreBoard_->setVisible(false); }
int GameScene::score() const { return scoreBoard_->score(); }
bool GameScene::hiscoreFlg() const { return scoreBoard_->isRecord(); }
int GameScene::preHiscore() const { return scoreBoard_->oldRecord(); }

// ---- The end ----

void GameScene::addStageCollectionNo(int index) { endFlow_->noteCard(index); }
const std::vector<int>& GameScene::collectionGetNoVector() const { return endFlow_->newCards(); }
bool GameScene::hasEnded(StageEvent event) const { return endFlow_->hasBegun(event); }

void GameScene::onStageEnded(StageEvent event) {
  // Each ending counts once. A second report of the same one would restart its countdown and save
  // again.
  if (hasEnded(event)) return;
  main.ad_rectan600->_reload_sec_over();
  // Saves before any result shows, so leaving during the wait loses nothing that was earned.
  endFlow_->begin(event);
  delCtrl();
  closeHeader();
}

void GameScene::showClear() {
  if (isLastStage()) {  // its ending plays on, so there is only a way out
    part("title_btn").show();
    // Added once at most, since countDown() returns true a single time for an ending.
    main.myClickManager->addEventListener(part("title_btn"), [this] {
      // The last stage runs at a frame rate of its own, which must not follow the player to the
      // title.
      main.setFps(Main::DEFALT_FPS);
      main.soundMaster->playSE(SoundMaster::SE_Select);
      toTitleScene();
    });
    return;
  }
  main.adManager->initDouyinCaidanBtnShowFromOnLineParam();
  main.adManager->initDouyinUrlsFromOnLineParam();
  openPopUp(*clearPop_);
  main.adManager->hideBanner();
}

void GameScene::showGameover() {
  openPopUp(*gameoverPop_);
  main.adManager->hideBanner();
}

void GameScene::showIntersitialOnRetry() {
  // True means the callback will do the retry later. On false it is done here, so the player is
  // never left waiting.
  if (!main.adManager->countTowardsIntersitial(stageNo, lifetime(), [this] { _retry(); })) _retry();
}

void GameScene::_retry() {
  // Read by the new scene's _start(), which then skips the stage title.
  main.retryFlg = true;
  main.sceneController->toScene(SceneClass::GameScene);
  UMeng::eventWithLabel("retry", std::to_string(stageNo));
}

void GameScene::toTitleScene() {
  if (stageCustomNo == main.pro->STAGE_NUM() - 1) main.soundMaster->stopFadeBGM(1000);
  main.sceneController->toScene(SceneClass::TitleScene);
}

// ---- Popups. They are timed for the usual frame rate, which the last stage does not keep. ----

void GameScene::openPopUp(PopUp& popup) {
  PopUpScene::openPopUp(popup);
  // call_popupClosed() gives the stage its own rate back.
  if (isLastStage()) main.setFps(Main::DEFALT_FPS);
}

// After so many clears comes the questionnaire, and after more the review prompt, twice at most.
void GameScene::call_popupOpened(PopUp& popup) {
  // Considered only when the clear popup has opened, so opening the questionnaire or the prompt
  // from here does not lead back in.
  if (&popup != clearPop_ || !main.adManager->sinsaCheck()) return;
  const auto& clearsNeeded = Pro::REVIEW_YUDO_STAGE_NUM_ARRAY;
  const int asked = main.stm->reviewYudoStat();
  // The length is tested first, as it guards the index. The state picks the threshold: at 0 the
  // first number of clears counts, at 1 the second.
  if (asked >= std::ssize(clearsNeeded) || main.stm->stageClearNum() < clearsNeeded[asked]) return;
  if (asked == 0) {
    openPopUp(part<PopUp>("AnkePop"));
  } else if (main.stm->reviewDoneFlg() == 0) {
    openPopUp(part<PopUp>("ReviewPop"));
  }
}

void GameScene::call_popupClosed(PopUp& popup) {
  PopUpScene::call_popupClosed(popup);
  if (&popup == stageTitlePop_) stageStartFlg_ = true;
  // Waits until no popup is active, so one that opens over another keeps the usual rate until both
  // have gone.
  if (isLastStage() && !isAnyPopUpActive()) main.setFps(stage_->STAGE_FPS());
}

void GameScene::openMenuPop() { openPopUp(*menuPop_); }

void GameScene::openHintPop() {
  if (hintPop_->_isActive()) {
    // An open hint popup is refreshed in place rather than opened a second time.
    hintPop_->_reload();
  } else {
    openPopUp(*hintPop_);
  }
}

void GameScene::openCollectionPop(const std::vector<int>& cards, int first) {
  // The cards and the first one to show are handed over before the opening.
  collectionPop_->setCollectionNoVector(cards);
  collectionPop_->setCollectionNo(first);
  openPopUp(*collectionPop_);
}

void GameScene::checkHowToPlay() {
  // Any flag above 0 keeps the explanation from opening here.
  if (main.stm->howToPlayFlg() <= 0) openPopUp(*howToPlayPop_);
}

}  // namespace vorlo
