/*
 * Loads and shows rewarded videos. Each request registers the failure listener again, and that
 * listener swaps the unit to start and makes a new request until the retry budget runs out.
 */
#include "game/system/ads/RewardedAds.h"

#include "game/Main.h"
#include "game/extensions/AdmobAdvert.h"
#include "game/extensions/UMeng.h"

namespace vorlo {

void RewardedAds::initReward() {
  AdmobAdvert::setListener(AdmobAdvert::Status::VideoLoadFail, [this] {
    // The failure that finds the budget empty ends the chain here, with the unit left unswapped.
    if (!rewardRetries_.spend()) return;
    onSecondUnit_ = !onSecondUnit_;
    initReward();
  });
  // The load names the first unit, whichever was started.
  const Settings& settings = Main::getInstance().settings;
  AdmobAdvert::startVideoWithUnitId(onSecondUnit_ ? settings.videoUnitIdL2 : settings.videoUnitId);
  AdmobAdvert::loadVideoWithUnitId(settings.videoUnitId);
}

bool RewardedAds::isVideoReady() {
  if (AdmobAdvert::isReadyVideo()) return true;
  UMeng::eventWithLabel("reward_btn_click", "fail");
  initReward();
  return false;
}

void RewardedAds::showReward() {
  UMeng::eventWithLabel("reward_btn_click", "success");
  AdmobAdvert::showVideo();
}

}  // namespace vorlo
