#pragma once

#include "game/common/RetryingDownload.h"

namespace vorlo {

class VideoRewardsPlus;

/// Fetches the ids, zones and shares of the video networks. This edition has one network, and makes none.
class VideoRewardID : public RetryingDownload {
 public:
  VideoRewardID(VideoRewardsPlus& rewards, const Main& main);

 private:
  std::string address() const override { return url; }
  bool _complete(const std::string& answer) override;

  VideoRewardsPlus& video_rewards;
  std::string url;
};

}  // namespace vorlo
