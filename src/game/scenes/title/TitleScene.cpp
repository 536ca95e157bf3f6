/*
 * Takes the player from the logo to the stage select and on into a stage. In MODE_TITLE a
 * countdown or the start button leads to enterSelectMode, which opens the pager at the selected
 * stage's page. From then on stepSelect moves one way through four states: the pager opens, new
 * clears are stamped, new openings spin, and the select runs freely. Pages turn only in the last
 * state, because the others work on the current panel. play_loop drives this and holds it while a
 * popup is active. _taiki and _fukki pause and resume the scene; _remove takes it down.
 */
#include "game/scenes/title/TitleScene.h"

#include <algorithm>
#include <utility>

#include "game/Main.h"
#include "game/extensions/UMeng.h"
#include "game/lib/Pro.h"
#include "game/lib/SoundMaster.h"
#include "game/popups/AnkeEndPop.h"
#include "game/popups/DouyinActivePop.h"
#include "game/popups/FollowmePop.h"
#include "game/popups/MessengerPopUps.h"
#include "game/scenes/title/LoopBackground.h"
#include "game/scenes/title/ReleaseEffect.h"
#include "game/scenes/title/SelectPanel.h"
#include "game/scenes/title/StageButton.h"
#include "game/scenes/title/TitleHeader.h"
#include "game/system/AdManager.h"
#include "game/system/MyClickManager.h"
#include "game/system/SceneController.h"
#include "game/system/StatusManager.h"
#include "runtime/Records.h"
#include "runtime/Runtime.h"
#include "runtime/display/TextField.h"

namespace vorlo {
namespace {

constexpr int MOVE_CNT_MAX = 5;
constexpr int CLEAR_DISP_CNT_MAX = 24;
constexpr int HAIKEI_SPEED_HIGH = 10;
constexpr int HAIKEI_SPEED_LOW = 1;
constexpr int kMusicFadeMs = 1000;
constexpr rt::Millis kCountdownTick = 1000;

void reportLaunch(const std::string& label) { UMeng::eventWithLabel("launch", label); }

}  // namespace

TitleScene::TitleScene(Main& main)
    : PopUpScene(main, "TitleScene"),
      haikei(part<LoopBackground>("haikei")),
      titleHeader(part<TitleHeader>("header_mc")),
      pager_(main, *this, MOVE_CNT_MAX, std::max(main.stdY, Main::ZURE_Y_MAX)) {
  titleHeader._init(main, *this);
  fitBackground();
  // A partly filled last page counts too: 13 stages give pages 0, 1 and 2.
  for (int page = 0; page * SelectPanel::kStagesPerPage < main.pro->STAGE_NUM(); ++page) {
    panelArr.push_back(&add<SelectPanel>(main, *this, page));
    // Panels and pager pages are added in the same order, because currentPanel indexes panelArr
    // with the pager's page.
    pager_.addPage(*panelArr.back());
  }
  for (int i = 0; i < Pro::STAGE_RELEASE_NUM; ++i) releaseEffectVector.push_back(&add<ReleaseEffect>());
  douyinActivePop =
      &addPopUp<DouyinActivePop>(main, *this, [this](const auto& text) { openAnkeEndPop(text); });
  lineAtPop = &addPopUp<LineAtPop>(main, *this);
  lineStampPop = &addPopUp<LineStampPop>(main, *this);
  ankeEndPop = &addPopUp<AnkeEndPop>(main, *this);
  followMePop = &addPopUp<FollowmePop>(main, *this);

  main.setFps(Main::DEFALT_FPS);
  initTamsel();
  reportLaunch("进入开始页面");
}

void TitleScene::fitBackground() {
  mask_mc.moveTo({1.0 * main.stdX, (Main::stageHeight - main.displaynHeight) / 2.0});
  mask_mc.setWidth(main.displayWidth);
  mask_mc.setHeight(main.displaynHeight);
  haikei.setY(mask_mc.y());
}

// The publisher's bookkeeping.
void TitleScene::initTamsel() {
  main.adManager->initBanner(lifetime(), [this] { startAd(); });
  main.adManager->initIntersitial();
  // Asked for at every entry, though this edition has no cross promotion for them to steer.
  for (const char* name : {"gmg_switch", "cross_param"}) UMeng::stringParams(name);
  rt::Record launches("tamsel_first_launch_cross");
  if (launches.has("first_launch")) {
    main.adManager->loadFreeTips();
  } else {
    launches.set("first_launch", 1);
    launches.flush();
  }
}

void TitleScene::_start() {
  // Sets the flag and tests its old value: the first start finds it false and plays the music
  // outright, later ones go through the fade.
  if (std::exchange(main.startTitleFlg, true)) {
    main.soundMaster->playFadeBGM(SoundMaster::BGM_Main1, kMusicFadeMs);
  } else {
    main.soundMaster->playBGM(SoundMaster::BGM_Main1);
  }
  startLoop();
  MyClickManager& clicks = *main.myClickManager;
  clicks.addEventListener(part("start_btn"), [this] {
    reportLaunch("点击开始按钮");
    autoGoInGame();
  });
  clicks.addEventListener(part("next_btn"), [this] { turnPage(Pager::MUKI_NEXT); });
  clicks.addEventListener(part("prev_btn"), [this] { turnPage(Pager::MUKI_PREV); });
  addMessengerButton("lineAt_btn", *lineAtPop);
  addMessengerButton("lineStamp_btn", *lineStampPop);

  // The count is 0 after a launch or a long absence: then the player sees the logo again.
  const bool greeted = main.adManager->zengamenCnt != 0;
  if (!greeted) main.adManager->_start_jishaZengamen();
  // toGameStage sets lastPlayStageNo, so a greeted player coming back from a stage lands in the
  // select without the countdown.
  if (greeted && main.lastPlayStageNo >= 0) {
    enterSelectMode();
    reportLaunch("进入到选关");
  } else {
    countdown_ = rt::Runtime::current().timers().every(kCountdownTick, [this] { desCount(); });
  }
}

// Both are hidden in this edition. Their popups open outside the stack.
void TitleScene::addMessengerButton(const char* name, PopUp& popup) {
  main.myClickManager->addEventListener(part(name), [this, &popup] {
    main.soundMaster->playSE(SoundMaster::SE_Click);
    popup._open();
  });
}

void TitleScene::desCount() {
  // From 3, the ticks show 2 and 1, and the third one enters the select.
  if (--timer_count > 0) {
    textField("logo_mc.text_count").setText(std::to_string(timer_count));
  } else {
    autoGoInGame();
  }
}

void TitleScene::autoGoInGame() {
  if (mode == MODE_SELECT) return;  // a tap is delivered a moment late, and the countdown may have won
  enterSelectMode();
  main.soundMaster->playSE(SoundMaster::SE_Select);
}

void TitleScene::enterSelectMode() {
  countdown_.cancel();
  part("start_btn").stop();
  part("start_btn").hide();
  part("logo_mc").gotoAndPlay(2);
  part("haze_mc").gotoAndPlay(2);
  // Must come before startAd below, which does nothing in MODE_TITLE.
  mode = MODE_SELECT;
  pager_.open(openingPage());
  // This may open the follow popup, in which case play_loop holds the pager's opening while it is
  // active.
  _reload();
  startAd();
}

void TitleScene::play_loop() {
  // Popups are stepped before the early return, or an active one would get no steps from here.
  stepPopUps();
  if (isAnyPopUpActive()) return;
  haikei.scroll(mode == MODE_TITLE ? HAIKEI_SPEED_HIGH : HAIKEI_SPEED_LOW, mask_mc.y());
  if (mode == MODE_TITLE) return;
  // The opening sequence spins new stages on its own page only; those on other pages are checked
  // when stepSlide reports true for their page.
  if (pager_.stepSlide()) currentPanel().checkDispStageRelease();
  stepSelect();
}

void TitleScene::stepSelect() {
  switch (selectStat) {
    case SELECT_STAT_DISP_INIT: {
      const bool opened = pager_.stepOpening();
      if (pager_.headerOpened()) titleHeader.showGuide();
      if (!opened) break;
      selectStat = SELECT_STAT_DISP_CLEAR;
      clearDispFlg = currentPanel().checkDispStageClear();
      break;
    }
    case SELECT_STAT_DISP_CLEAR:
      // With a new stamp this waits 24 frames and moves on in the 25th; without one it passes at
      // once.
      if (clearDispFlg && clearDispCnt++ < CLEAR_DISP_CNT_MAX) break;
      clearDispFlg = false;
      selectStat = SELECT_STAT_DISP_RELEASE;
      // Asked only after the stamps, and raised for a single step: isShowingProgress keeps taps
      // out until the next state clears it.
      releaseDispFlg = main.stm->checkStageNewRelease();
      break;
    case SELECT_STAT_DISP_RELEASE:
      // Only starts the spins; they advance in the next state, through the panel's play_loop.
      if (releaseDispFlg) currentPanel().checkDispStageRelease();
      releaseDispFlg = false;
      selectStat = SELECT_STAT_SELECT;
      break;
    case SELECT_STAT_SELECT: currentPanel().play_loop(); break;
  }
}

void TitleScene::turnPage(Pager::Muki muki) {
  if (selectStat != SELECT_STAT_SELECT || !pager_.canTurn(muki)) return;
  main.soundMaster->playSE(SoundMaster::SE_Click);
  pager_.turn(muki);
  _reload();
}

void TitleScene::_reload() {
  main.adManager->initDouyinActiveBtnShowFromOnLineParam();
  for (SelectPanel* panel : panelArr) panel->_reload();
  showFollowUs();
}

// Once, to a player who has answered the questionnaire and does not follow us yet.
void TitleScene::showFollowUs() {
  if (rt::Record("tamsel_anke").integer("anke").value_or(0) < 1) return;
  rt::Record shown("tamsel_show_follow");
  // Either mark ends it: the popup was opened here before, or the player has pressed the header's
  // follow button.
  if (shown.has("showfollow") || rt::Record("tamsel_follow").has("follow")) return;
  openFollowMePop();
  shown.set("showfollow", 1);
  shown.flush();
}

// Before the select opens, pager_ has not been given its page yet, though listPictures in the
// panels already measures its distance from this one.
int TitleScene::shownPage() const { return mode == MODE_SELECT ? pager_.pageIndex() : openingPage(); }

// A selected stage that is on no page gives -1, which becomes page 0.
int TitleScene::openingPage() const { return std::max(getPanelIndex(main.stm->selectStageNo()), 0); }

int TitleScene::getPanelIndex(int displayNo) const {
  const auto found =
      std::ranges::find_if(panelArr, [&](const SelectPanel* panel) { return panel->getStageBtn(displayNo); });
  return found == panelArr.end() ? -1 : static_cast<int>(found - panelArr.begin());
}

void TitleScene::_tapStage(int displayNo) {
  if (isShowingProgress() || getPanelIndex(displayNo) < 0) return;
  if (displayNo != main.stm->selectStageNo()) {
    main.stm->setSelectStageNo(displayNo);
    _reload();
    main.soundMaster->playSE(SoundMaster::SE_Click);
  } else {
    toGameStage(displayNo);
    main.soundMaster->playSE(SoundMaster::SE_Select);
  }
}

void TitleScene::toGameStage(int displayNo) {
  const bool isScoreRun = main.pro->transrateStageCustomNo(displayNo) == main.pro->STAGE_NUM() - 1;
  if (isScoreRun) main.soundMaster->stopFadeBGM(kMusicFadeMs);
  main.lastPlayStageNo = displayNo;
  main.retryFlg = false;
  main.sceneController->toScene(SceneClass::GameScene);
}

void TitleScene::dispReleaseEffect(rt::Point at) {
  // Takes the first effect resting on frame 1; when the whole pool is playing, the burst is
  // dropped.
  const auto idle = std::ranges::find_if_not(releaseEffectVector, &ReleaseEffect::_isActive);
  if (idle == releaseEffectVector.end()) return;
  (*idle)->moveTo(at);
  (*idle)->_set();
}

void TitleScene::toDataScene() { main.sceneController->addScene(SceneClass::DataScene); }

void TitleScene::openDouyinActivePop() { openPopUp(*douyinActivePop); }

void TitleScene::openAnkeEndPop(const std::string& text) {
  ankeEndPop->mainText = text;
  openPopUp(*ankeEndPop);
}

void TitleScene::_remove() {
  countdown_.cancel();
  stopLoop();
  main.myClickManager->removeEventListenerAll(*this);
  main.adManager->_adStopAll();
  removePopUps();
  stopAd();
}

// Listeners and popups are kept, unlike in _remove, because _fukki resumes this scene without
// adding them again.
void TitleScene::_taiki() {
  stopLoop();
  main.adManager->_adStopAll();
  main.soundMaster->stopBGM();
  stopAd();
}

void TitleScene::_fukki() {
  startLoop();
  main.soundMaster->playBGM(SoundMaster::BGM_Main1);
  titleHeader._reload(main);
  startAd();
}

void TitleScene::startAd() {
  // Called from several places, some of which can come before the select opens, so the mode is
  // checked here rather than by the callers.
  if (mode == MODE_SELECT) main.adManager->showBanner();
}

void TitleScene::stopAd() { main.adManager->hideBanner(); }

}  // namespace vorlo
