/*
 * Carries the application through suspension and return. Suspending silences sound and ads,
 * records the time and drops the frame rate to zero; resuming undoes this and then chooses, by the
 * length of the absence, between the title scene and the place where the player left. Both sides
 * share chudanFlg, the stored time and the two flags of AdManager that mark a full-screen ad. On
 * Android a watchdog also runs during the suspension and ends an application that stays away too
 * long.
 */
#include "game/system/MainShori.h"

#include <utility>

#include "game/Main.h"
#include "game/lib/InterAdMC.h"
#include "game/lib/SoundMaster.h"
#include "game/lib/VideoRewardsPlus.h"
#include "game/system/AdManager.h"
#include "game/system/AdNG.h"
#include "game/system/MyClickManager.h"
#include "game/system/MySqlLite.h"
#include "game/system/OneSQL.h"
#include "game/system/SceneController.h"
#include "runtime/Runtime.h"
#include "runtime/assets/Library.h"
#include "runtime/host/Clock.h"
#include "runtime/host/Device.h"

namespace vorlo {
namespace {

constexpr rt::Millis kWatchdogPeriod = 10'000;
constexpr int kSilentPasses = 30'000;
constexpr const char* kLastSeenKey = "lastAppData";

rt::Runtime& runtime() { return rt::Runtime::current(); }

rt::Millis secondsSince1970() { return runtime().host().clock.date() / 1000; }

}  // namespace

MainShori::MainShori(Main& main) : main_(main) {
  // Kept because suspending sets the runtime's rate to 0, and _active restores it from here.
  main_.fps = static_cast<int>(runtime().frameRate());
  fitScreen();
  if (main_.osType == Main::OS_TYPE_IOS) {
    runtime().host().device.useAmbientAudio();
    return;
  }
  // Endless silence keeps the audio device awake, so that the first effect is not late.
  dummySound_ = runtime().library().sound("DummyBGM");
  dummyChannel_ = runtime().mixer().play(dummySound_, {.volume = 0, .repeats = kSilentPasses - 1});
}

void MainShori::fitScreen() {
  const rt::DeviceFacts& device = runtime().host().device.facts();
  if (device.isDesktop()) return;
  const int width = device.screenWidth;
  const int height = device.screenHeight;
  // Compares the two aspect ratios by cross-multiplying, which avoids integer division. With a
  // stage of 640 by 960, say, and a screen of 1080 by 1920, 1228800 is not below 1036800, so the
  // height is widened to 1920 * 640 / 1080 = 1137 and the width stays as it was.
  if (height * Main::stageWidth < width * Main::stageHeight) {
    main_.displayWidth = width * Main::stageHeight / height;
  } else {
    main_.displaynHeight = height * Main::stageWidth / width;
  }
}

void MainShori::_chudan() {
  // A second suspension does nothing; otherwise it would move the recorded time forward and
  // shorten the measured absence.
  if (std::exchange(main_.chudanFlg, true)) return;
  main_.adManager->_adChudanAll();
  main_.soundMaster->chudanBGM();
  main_.soundMaster->chudanSEAll();
  main_.sceneController->_chudan();
  // Has to come before the watchdog starts, since the watchdog measures the absence from this
  // stamp.
  stampTime();
  if (main_.osType == Main::OS_TYPE_ANDROID) startWatchdog();
  main_.myClickManager->moveTimerStopAll();
  runtime().setFrameRate(0);
}

void MainShori::_active(int limitSec) {
  AdManager& ads = *main_.adManager;
  if (!main_.chudanFlg || ads.auto_active_ng) return;
  stopWatchdog();
  // Reads and clears the mark in one step, so an ad excuses only the absence it caused.
  const bool backFromAd = std::exchange(ads.fukki_no_ad, false);
  ads.adNG->_fukki();
  if (main_.videoRewards->videoNG) main_.videoRewards->videoNG->_fukki();
  // MySoundManager turns away stops and replays while this flag is up, so it falls before either
  // branch below deals with sound.
  main_.chudanFlg = false;
  main_.setFps(main_.fps);
  if (main_.osType == Main::OS_TYPE_IOS) runtime().host().device.useAmbientAudio();

  // With the default limit, 899 seconds resume in place and 900 lead to the title. A return from
  // an ad resumes in place however long it took.
  if (!backFromAd && absenceSec() >= limitSec) {
    restartAtTitle();
  } else {
    resumeInPlace(backFromAd);
  }
}

void MainShori::_exit() {
  stampTime();
  runtime().exit(0);
}

void MainShori::stampTime() {
  main_.so->data[kLastSeenKey] = secondsSince1970();
  main_.so->flush();
  // A phone may freeze or end an application in the background without a word.
  main_.oneSQL->settle();
}

rt::Millis MainShori::absenceSec() const {
  const rt::Millis lastSeen = main_.so->integer(kLastSeenKey);
  // Without this case a missing stamp would count as an absence since 1970 and pass any limit.
  return lastSeen == 0 ? 0 : secondsSince1970() - lastSeen;
}

void MainShori::restartAtTitle() {
  AdManager& ads = *main_.adManager;
  ads.interAdMC->clear();
  main_.soundMaster->stopBGM();
  main_.soundMaster->stopSEAll();
  ads._adStopAll();
  ads.zengamenCnt = 0;
  main_.sceneController->toScene(SceneClass::TitleScene);
}

void MainShori::resumeInPlace(bool backFromAd) {
  AdManager& ads = *main_.adManager;
  main_.soundMaster->rePlayBGM();
  main_.soundMaster->rePlaySEAll();
  main_.sceneController->_active();
  // The count is used up here, and a positive one ends the resume before any ad is started again.
  if (std::exchange(main_.sceneController->pushCnt, 0) > 0) return;
  ads._adActiveAll();
  // No interstitial follows directly on the ad that caused the suspension.
  if (ads.interAdMC->getChudanFukkiOn() && !ads._is_disp_jishaZengamen() && !backFromAd) {
    ads.interAdMC->ad._onActive();
    ads._start_interAdMC();
  }
}

// Android may freeze any of timers, sound and frames in the background, so the watchdog hangs on all three.
void MainShori::startWatchdog() {
  watchdogTimer_ = runtime().timers().every(kWatchdogPeriod, [this] { checkWatchdog(); });
  watchdogFrames_ = runtime().enterFrame.listen([this] { checkWatchdog(); });
  chudanChannel_ = runtime().mixer().play(
      dummySound_, {.volume = 0, .repeats = kSilentPasses, .onPassEnded = [this] { checkWatchdog(); }});
}

void MainShori::checkWatchdog() {
  // During an ad the limit doubles, from 900 to 1800 seconds.
  const int allowedSec = main_.adManager->fukki_no_ad ? 2 * LONG_ABSENCE_SEC : LONG_ABSENCE_SEC;
  if (absenceSec() < allowedSec) return;
  stopWatchdog();
  dummyChannel_.stop();
  main_.videoRewards->_all_event_cancel();
  runtime().exit(0);
}

void MainShori::stopWatchdog() {
  // _active comes here on every platform, though only Android starts these three, so each may be
  // stopped without ever having run.
  watchdogTimer_.cancel();
  watchdogFrames_.cancel();
  chudanChannel_.stop();
}

}  // namespace vorlo
