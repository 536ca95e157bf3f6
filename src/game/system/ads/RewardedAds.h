#pragma once

#include "game/system/ads/RetryBudget.h"

namespace vorlo {

/// The ad manager's share for loading rewarded videos. `VideoRewardsPlus` plays them.
class RewardedAds {
 public:
  /// Requests a video.
  void initReward();
  /// When none is ready, it requests one.
  bool isVideoReady();
  void showReward();

 private:
  bool onSecondUnit_ = false;
  RetryBudget rewardRetries_;
};

}  // namespace vorlo
