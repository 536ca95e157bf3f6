/*
 * Counts plays and shows the network's full-screen ad when a countdown runs out. Online parameters
 * may replace the countdowns and switches at construction. `showIntersitial` picks a unit that is
 * ready, stores the caller's callback and shows the ad; the SDK's close or failure report then
 * leads to `finishIntersitial`, which resumes the game, runs the callback and requests the same
 * unit again.
 */
#include "game/system/ads/Interstitials.h"

#include "game/Main.h"
#include "game/extensions/AdmobAdvert.h"
#include "game/extensions/LooseJson.h"
#include "game/extensions/UMeng.h"
#include "game/system/AdManager.h"
#include "runtime/Runtime.h"
#include "runtime/host/Device.h"

namespace vorlo {
namespace {

using Status = AdmobAdvert::Status;

/// The stages before this position count down the slower countdown.
constexpr int kFirstLatePosition = 5;

const rt::DeviceFacts& device() { return rt::Runtime::current().host().device.facts(); }
const std::string& firstUnit() { return Main::getInstance().settings.intersUnitId; }
const std::string& secondUnit() { return Main::getInstance().settings.intersUnitIdL2; }

/// A unit that is not ready is requested again.
bool isIntersitialReady(const std::string& unit) {
  if (AdmobAdvert::isReadyInterstitialWithUnitId(unit)) return true;
  AdmobAdvert::startInterstitialWithUnitId(unit);
  return false;
}

}  // namespace

Interstitials::Interstitials(AdManager& manager) : manager_(manager) {
  if (const auto count = UMeng::onlineParam("ads_inter_count_step1")) {
    // The running countdown and its restart value are set together, so the online number already
    // holds for the first round.
    show_inter_count_step1 = show_inter_count_step1_server = looseInt(*count);
  }
  if (const auto count = UMeng::onlineParam("ads_inter_count_step2")) {
    show_inter_count_step2 = show_inter_count_step2_server = looseInt(*count);
  }
  if (const auto text = UMeng::onlineParam("inersitialAdSwitch")) inersitialAdSwitch = *text == "on";
  if (const auto text = UMeng::onlineParam("nativeAdSwitch")) nativeAdSwitch = *text == "on";
}

void Interstitials::initIntersitial() {
  AdmobAdvert::startInterstitialWithUnitId(firstUnit());
  // Android is left out because `showIntersitial` does not turn to the second unit there.
  if (device().isIOS()) AdmobAdvert::startInterstitialWithUnitId(secondUnit());
}

bool Interstitials::countTowardsIntersitial(int position, const rt::Lifetime& owner,
                                            std::function<void()> onClose) {
  const bool early = position < kFirstLatePosition;
  int& countdown = early ? show_inter_count_step1 : show_inter_count_step2;
  // A countdown of 3 goes to 2 and then to 1 on the first two calls, and the third call tries to
  // show an ad. If none can be shown it stays at 1, so the next call tries again; only a shown ad
  // restarts it.
  if (countdown != 1) {
    if (countdown > 1) --countdown;  // one that starts below 1 never runs out
    return false;
  }
  if (!showIntersitial(owner, std::move(onClose))) return false;
  countdown = early ? show_inter_count_step1_server : show_inter_count_step2_server;
  return true;
}

bool Interstitials::showIntersitial(const rt::Lifetime& owner, std::function<void()> onClose) {
  if (!inersitialAdSwitch || device().isDesktop()) return false;
  const bool first = isIntersitialReady(firstUnit());
  // Android gives up here without an event. Elsewhere the second unit is tried, and a failure is
  // reported only when neither is ready.
  if (!first && device().isAndroid()) return false;
  if (!first && !isIntersitialReady(secondUnit())) {
    UMeng::eventWithLabel("inter_show", "fail");
    return false;
  }

  UMeng::eventWithLabel("inter_show", "success");
  // `pendingClose_` also marks that an ad is under way, so it is set even when the caller passed
  // no `onClose`; the inner check covers that case.
  pendingClose_ = owner.guard([onClose = std::move(onClose)] {
    if (onClose) onClose();
  });
  AdmobAdvert::setListener(Status::InterstitialClose, [this] { finishIntersitial(); });
  AdmobAdvert::setListener(Status::InterstitialShowFail, [this] { finishIntersitial(); });
  // Under the first unit of iOS the game runs on.
  if (device().isAndroid()) {
    // A show report that arrives after the ad has finished is ignored; otherwise `_videoStart`
    // would run with no `_videoEnd` to follow.
    AdmobAdvert::setListener(Status::InterstitialShow, [this] {
      if (pendingClose_) manager_._videoStart();
    });
  } else if (!first) {
    manager_._videoStart();
  }
  // The unit is remembered so that `finishIntersitial` requests the one that was used up.
  currentIntersitialId = first ? firstUnit() : secondUnit();
  AdmobAdvert::showInterstitialWithUnitId(currentIntersitialId);
  return true;
}

// The SDK may report both a failure and a close for one ad.
void Interstitials::finishIntersitial() {
  // Emptying the member first makes a second report return at the check below. It also keeps the
  // new callback intact if `onClose` itself shows another ad.
  const auto onClose = std::exchange(pendingClose_, nullptr);
  if (!onClose) return;
  manager_._videoEnd();
  onClose();
  AdmobAdvert::startInterstitialWithUnitId(currentIntersitialId);
}

}  // namespace vorlo
