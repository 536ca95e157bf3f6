/*
 * Decides when the interstitial is due and shows or hides it, keeping its counts in the shared ad
 * manager. A scene change goes through interAdCntAdd() and then startIfDue(), which may play a
 * video instead; idle time is counted by play_loop2() on each frame. Both ways end in appear(),
 * and closing passes through _stop(), which starts the counts afresh.
 */
#include "game/lib/InterAdMC.h"

#include "game/Main.h"
#include "game/common/MyUtil.h"
#include "game/lib/SoundMaster.h"
#include "game/lib/VideoRewardsPlus.h"
#include "game/system/AdManager.h"
#include "game/system/MyClickManager.h"
#include "runtime/Runtime.h"

namespace vorlo {

// The ad takes its size from ad_dummy, so that part has to be initialised before it; the member
// order in the class sees to this.
InterAdMC::InterAdMC(Main& main, AdManager& adManager, std::string url, std::optional<std::string> html)
    : Clip("InterAdMC"),
      main(main),
      adManager(adManager),
      everyFrame_(rt::Runtime::current().enterFrame.listen([this] { play_loop2(); })),
      ad(main, adManager, std::move(url), 60, static_cast<int>(ad_dummy.width()),
         static_cast<int>(ad_dummy.height())) {
  setName("interAdMC");
  hide();
  if (html) ad.setHtml(std::move(*html));
  ad._reload();
  ad.shurui = 1;
  ad._set_position(ad_dummy);
}

// Switching off also drops the changes counted so far, so switching on again starts from 0.
void InterAdMC::setSceneChangeOn(bool on) {
  adManager.sceneChangeOn = on;
  if (!on) adManager.kirikaeCntNow = 0;
}

void InterAdMC::setHouchiOn(bool on) {
  adManager.houchiOn = on;
  if (!on) adManager.houchiFPSCntNow = 0;
  // The touch listeners are not changed here but on the next frame that is not suspended; of
  // several switches before then, the last one counts.
  change_flg = on;
}

bool InterAdMC::getSceneChangeOn() const { return adManager.sceneChangeOn; }
bool InterAdMC::getHouchiOn() const { return adManager.houchiOn; }
void InterAdMC::setChudanFukkiOn(bool on) { adManager.chudanFukkiOn = on; }
bool InterAdMC::getChudanFukkiOn() const { return adManager.chudanFukkiOn; }
void InterAdMC::setSceneChangeDispCnt(int changes) { adManager.kirikaeCntMax = changes; }
void InterAdMC::setSceneChangeDispSec(int seconds) { adManager.dispSec = seconds; }
// The idle limit is kept in frames: 10 seconds at 30 frames per second become 300. A limit of 0
// turns the idle trigger off.
void InterAdMC::setHouchiDispSec(int seconds) { adManager.houchiFPSCntMax = seconds * main.fps; }

void InterAdMC::clear() {
  adManager.kirikaeCntNow = adManager.houchiFPSCntNow = 0;
  adManager.lastCMTime = MyUtil::nowSec();
}

void InterAdMC::interAdCntAdd() {
  if (!adManager.sceneChangeOn) return;
  ++adManager.kirikaeCntNow;
  // The ad's reload check runs as soon as the change makes it due, ahead of startIfDue(), and is
  // skipped when a video is to be tried first.
  if (isDue() && !adManager.useInterMovieFlg) ad._reload_sec_over();
}

// Either limit is enough, and a limit of 0 is ignored. With dispSec 60 the ad is due after 61
// seconds but not at exactly 60; with kirikaeCntMax 3 it is due at the third change.
bool InterAdMC::isDue() const {
  return (adManager.dispSec > 0 && MyUtil::nowSec() - adManager.lastCMTime > adManager.dispSec) ||
         (adManager.kirikaeCntMax > 0 && adManager.kirikaeCntNow >= adManager.kirikaeCntMax);
}

bool InterAdMC::startIfDue() {
  if (!adManager.sceneChangeOn) {
    // Time spent with the trigger off must not count, or the ad could be due at the first change
    // after switching on.
    adManager.lastCMTime = MyUtil::nowSec();
    return false;
  }
  if (!isDue()) return false;
  if (adManager.useInterMovieFlg && main.videoRewards->playAd_Inter(lifetime(), [this](bool) { clear(); })) {
    clear();  // now too, or a video that is cancelled would be due again at once
    return true;
  }
  // Reached also when no video could be played. If the ad is refused here the counts stay, so it
  // is still due at the next change.
  return _start();
}

bool InterAdMC::_start() { return appear(/*idle=*/false); }

bool InterAdMC::_start_houchi() { return appear(/*idle=*/true); }

bool InterAdMC::appear(bool idle) {
  // This check comes before any state changes, so a refusal leaves counts, flags and the other ads
  // as they were.
  if (!adManager.sinsaCheck()) return false;
  clear();
  houtiDisp = idle;
  gotoAndStop(idle ? 2 : 1);
  adManager._stop_jishaWall();
  adManager._stop_jishaZengamen();
  adManager._adChudanAll();
  // If it is already on screen, only the counts, frame and idle flag change. Going on would add
  // the close listener and start the ad a second time.
  if (std::exchange(dispFlg, true)) return true;

  ad._reload_sec_over();
  show();
  bringToFront();
  ad._start(ad_dummy);
  main.myClickManager->addEventListener(close_btn, [this] { _tap(); });
  if (idle) main.soundMaster->chudanBGM();
  return true;
}

void InterAdMC::_stop() {
  if (!dispFlg) return;
  hide();
  ad._stop();
  dispFlg = houtiDisp = false;
  // The next interval is measured from the closing, not from the moment the ad appeared.
  clear();
}

void InterAdMC::_stop_and_ad_active() {
  _stop();
  adManager._adActiveAll();
}

void InterAdMC::_tap() {
  // The idle flag has to be read before the stop below, which clears it.
  if (houtiDisp) main.soundMaster->rePlayBGM();
  _stop_and_ad_active();
}

void InterAdMC::play_loop2() {
  if (main.chudanFlg) return;
  // The exchange takes the pending switch away, so the listeners are rebuilt once per switch and
  // not on every frame.
  if (const auto on = std::exchange(change_flg, std::nullopt)) watchTouches(*on);
  if (dispFlg || adManager.houchiFPSCntMax == 0 || !adManager.houchiOn) return;
  if (!adManager.sinsaCheck() || adManager._is_disp_jishaZengamen()) return;
  // Frames count only when all the checks above pass; while one fails, the count stands still and
  // is not reset.
  if (++adManager.houchiFPSCntNow >= adManager.houchiFPSCntMax) _start_houchi();
}

// Every touch bubbles up to the application object, so that is where the idle count is reset.
void InterAdMC::watchTouches(bool on) {
  const auto _sawatta = [this] { adManager.houchiFPSCntNow = 0; };
  _sawatta();
  // Old listeners go first, so switching on twice does not register the handlers twice.
  main.myClickManager->removeEventListener(main);
  if (!on) return;
  main.myClickManager->addEventListenerMove(main, _sawatta);
  main.myClickManager->addEventListenerDown(main, _sawatta);
}

}  // namespace vorlo
