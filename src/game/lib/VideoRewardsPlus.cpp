/*
 * Plays one video at a time and reports its result to the requester. Both public play methods end
 * in play(), which stores the callback, sets the ad listeners and tells the ad manager that a
 * video starts. The reward listener runs the callback, and the close listener ends the playing
 * state and prepares the next video. The maio handlers and the network choice form a separate path
 * with the same callback and flags.
 */
#include "game/lib/VideoRewardsPlus.h"

#include <utility>

#include "game/Main.h"
#include "game/extensions/AdmobAdvert.h"
#include "game/extensions/LooseJson.h"
#include "game/extensions/UMeng.h"
#include "game/system/AdManager.h"
#include "runtime/core/Log.h"

namespace vorlo {

VideoRewardsPlus& VideoRewardsPlus::getInstance() { return *Main::getInstance().videoRewards; }

bool VideoRewardsPlus::playAd(const rt::Lifetime& owner, OnViewed onViewed) {
  return play(Use::Reward, owner, std::move(onViewed));
}

bool VideoRewardsPlus::playAd_Inter(const rt::Lifetime& owner, OnViewed onEnd) {
  return play(Use::Interstitial, owner, std::move(onEnd));
}

void VideoRewardsPlus::_all_event_cancel() { rt::log("★_all_event_cancel"); }

bool VideoRewardsPlus::play(Use use, const rt::Lifetime& owner, OnViewed onViewed) {
  // Recorded even if the request is then refused, since randGet() picks its network set by the
  // latest request.
  playDotti = use;
  if (_isVideoPlaying) return false;
  if (isTestMode) {
    rt::log("test mode: no video is offered");
    return false;
  }

  using Status = AdmobAdvert::Status;
  // This follows the playing check, so a refused second request cannot replace the callback of the
  // running video.
  onAdViewedFunction = owner.guard(std::move(onViewed));
  AdmobAdvert::setListener(Status::VideoShow, [] { rt::log("the video shows"); });
  AdmobAdvert::setListener(Status::VideoRewardSuccess, [this] { VideoReward(); });
  AdmobAdvert::setListener(Status::VideoRewardFail, [] { UMeng::eventWithLabel("reward_show", "fail"); });
  AdmobAdvert::setListener(Status::VideoClose, [this] { VideoCloseCallback(); });
  // The callback and listeners are already in place here, and they stay set when no video is
  // ready.
  if (!main.adManager->isVideoReady()) return false;

  // Set before the video is shown, so that a request made meanwhile is turned down.
  _isVideoPlaying = true;
  _isVideoFinished = false;
  main.adManager->showReward();
  main.adManager->_videoStart();
  return true;
}

void VideoRewardsPlus::VideoReward() {
  UMeng::eventWithLabel("reward_show", "success");
  // Runs a copy, because the callback may call removeAllEventListener() and would otherwise
  // destroy itself while running.
  if (const auto onViewed = onAdViewedFunction) onViewed(true);
}

void VideoRewardsPlus::VideoCloseCallback() {
  onAdFinished();
  main.adManager->initReward();
}

void VideoRewardsPlus::onAdFinished() {
  _isVideoFinished = true;
  _isVideoPlaying = false;
  main.adManager->_videoEnd();
}

void VideoRewardsPlus::onMaioAdFinished(bool watched) {
  // An interstitial leaves the flag alone, so its callback receives false on closing.
  if (playDotti == Use::Reward) isMaioEndView = watched;
}

void VideoRewardsPlus::onMaioCloseAd() {
  // Both the flag and the callback are taken out, so a repeated close cannot grant the reward
  // again. The callback runs before onAdFinished() marks the video as ended.
  const bool watched = std::exchange(isMaioEndView, false);
  if (const auto onViewed = std::exchange(onAdViewedFunction, {})) onViewed(watched);
  onAdFinished();
}

bool VideoRewardsPlus::allAdPlayCheck(const OnViewed& onViewed) {
  // This draws a ticket from the bag even if nothing plays. Vungle and Admob may appear in the
  // order but are passed over.
  for (const VideoNetwork network : randGet()) {
    if (network == VideoNetwork::Maio && _playAdMaio(onViewed)) return true;
    if (network == VideoNetwork::Nend && _playAdNend(onViewed)) return true;
  }
  return false;
}

// Each use is set separately, and an empty id leaves its earlier settings as they were.
void VideoRewardsPlus::createNetwork(VideoNetwork network, const NetworkTexts& rewarded,
                                     const NetworkTexts& inter) {
  if (network == VideoNetwork::Nend) {
    if (isNendCreated) return;  // its SDK can be set up only once
    // Only a rewarded id closes Nend to later calls; with an interstitial id alone, it can still
    // be set again.
    isNendCreated = !rewarded.id.empty();
  }
  if (!rewarded.id.empty()) networks[network] = {true, looseInt(rewarded.per), rewarded.zone};
  if (!inter.id.empty()) networks_inter[network] = {true, looseInt(inter.per), inter.zone};
}

}  // namespace vorlo
