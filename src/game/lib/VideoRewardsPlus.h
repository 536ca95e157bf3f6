#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/lib/VideoNetworks.h"
#include "game/lib/VideoRewardID.h"
#include "runtime/core/Lifetime.h"

namespace vorlo {

/// Plays a rewarded video, with the game suspended meanwhile.
class VideoRewardsPlus {
 public:
  /// Runs with true when the reward is granted, while the game is still suspended. Without a reward the ad
  /// SDK's video does not run it.
  using OnViewed = std::function<void(bool)>;
  /// What the server says about one network for one use. An empty id means nothing.
  struct NetworkTexts {
    std::string id, zone, per;
  };

  explicit VideoRewardsPlus(Main& main) : main(main) {}
  static VideoRewardsPlus& getInstance();

  /// False when no video is ready, or one is playing. `onViewed` is dropped when `owner` goes.
  bool playAd(const rt::Lifetime& owner, OnViewed onViewed);
  /// The same video, in place of an interstitial.
  bool playAd_Inter(const rt::Lifetime& owner, OnViewed onEnd);
  bool isVideoPlaying() const { return _isVideoPlaying; }
  bool isVideoFinished() const { return _isVideoFinished; }
  void removeAllEventListener() { onAdViewedFunction = {}; }
  void _all_event_cancel();

  /// Takes a network's settings for rewarded and for interstitial use.
  void createNetwork(VideoNetwork network, const NetworkTexts& rewarded, const NetworkTexts& inter);
  /// The networks to try, for the use of the latest request.
  std::vector<VideoNetwork> randGet() {
    return (playDotti == Use::Reward ? networks : networks_inter).randGet();
  }
  /// Tries the networks in the order of one turn of the bag. None of their SDKs is in this edition, so
  /// none plays and the answer is false.
  bool allAdPlayCheck(const OnViewed& onViewed);
  bool _playAdMaio(const OnViewed&) { return false; }
  bool _playAdNend(const OnViewed&) { return false; }

  /// Some other network than the ad SDK has been set up.
  bool isCreated() const { return isNendCreated; }
  /// Whether one of those has a video. None of their SDKs is in this edition.
  bool isAdAvailable() const { return false; }
  bool isAdAvailable_Inter() const { return false; }
  /// The maio SDK tells whether its video was watched to the end, and then that it has closed.
  void onMaioAdFinished(bool watched);
  void onMaioCloseAd();

  bool isTestMode = false;  ///< no video is ever offered
  VideoNetworks networks, networks_inter;
  std::unique_ptr<VideoRewardID> videoNG;

 private:
  enum class Use { Reward, Interstitial };

  bool play(Use use, const rt::Lifetime& owner, OnViewed onViewed);
  void VideoReward();
  void VideoCloseCallback();
  void onAdFinished();

  Main& main;
  Use playDotti = Use::Reward;
  OnViewed onAdViewedFunction;
  bool _isVideoPlaying = false, _isVideoFinished = false;
  bool isNendCreated = false, isMaioEndView = false;
};

}  // namespace vorlo
