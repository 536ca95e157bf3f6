/*
 * Passes requests for video, interstitial and banner ads to the native SDK by function name, and
 * brings its events back to the game's listeners. The static methods work on the one instance that
 * Main holds, so Main must have it before they are called.
 */
#include "game/extensions/AdmobAdvert.h"

#include "game/Main.h"

namespace vorlo {

// The handler keeps this object's address, so the object must stay where it was made while the
// binding listens.
AdmobAdvert::AdmobAdvert() : binding_(EXTENSION_ID, std::bind_front(&AdmobAdvert::nativeCallBack, this)) {}

AdmobAdvert& AdmobAdvert::getInstance() { return *Main::getInstance().admobAdvert; }

void AdmobAdvert::setListener(Status status, std::function<void()> listener) {
  // An empty listener switches the status off, since dispatch skips empty entries.
  getInstance().listeners_[static_cast<int>(status)] = std::move(listener);
}

void AdmobAdvert::nativeCallBack(const std::string& code, const std::string& level) const {
  // The number in level picks the listener: {"what":3} calls that of InterstitialDidLoad. The code
  // is only logged.
  Binding::dispatch("AdmobSDK", code, level, listeners_);
}

// Without the extension this and the isReady calls answer false, and the other calls do nothing.
bool AdmobAdvert::hasAd() { return sdk().ask("hasAD"); }

void AdmobAdvert::startVideoWithUnitId(const std::string& unitId) {
  sdk().call("startVideoWithUnitId", {unitId});
}
void AdmobAdvert::loadVideoWithUnitId(const std::string& unitId) {
  sdk().call("loadVideoWithUnitId", {unitId});
}
bool AdmobAdvert::isReadyVideo() { return sdk().ask("isReadyVideo"); }
void AdmobAdvert::showVideo() { sdk().call("showVideo"); }

void AdmobAdvert::startInterstitialWithUnitId(const std::string& unitId) {
  sdk().call("startInterstitialWithUnitId", {unitId});
}
bool AdmobAdvert::isReadyInterstitialWithUnitId(const std::string& unitId) {
  return sdk().ask("isReadyInterstitialWithUnitId", {unitId});
}
void AdmobAdvert::showInterstitialWithUnitId(const std::string& unitId) {
  sdk().call("showInterstitialWithUnitId", {unitId});
}

void AdmobAdvert::startBannerWithUnitId(const std::string& unitId) {
  sdk().call("startBannerWithUnitId", {unitId});
}
void AdmobAdvert::setBannerAlignWithOffset(int align, double x, double y) {
  sdk().call("setBannerAlignWithOffset", {align, x, y});
}
bool AdmobAdvert::isReadyBannerWithUnitId(const std::string& unitId) {
  return sdk().ask("isReadyBannerWithUnitId", {unitId});
}
void AdmobAdvert::showBannerWithUnitId(const std::string& unitId) {
  sdk().call("showBannerWithUnitId", {unitId});
}
void AdmobAdvert::hideBannerWithUnitId(const std::string& unitId) {
  sdk().call("hideBannerWithUnitId", {unitId});
}
void AdmobAdvert::removeBannerWithUnitId(const std::string& unitId) {
  sdk().call("removeBannerWithUnitId", {unitId});
}

}  // namespace vorlo
