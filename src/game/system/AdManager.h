#pragma once

#include <memory>
#include <string>

#include "game/system/ads/Banner.h"
#include "game/system/ads/Campaign.h"
#include "game/system/ads/HouseAds.h"
#include "game/system/ads/Interstitials.h"
#include "game/system/ads/RewardedAds.h"

namespace vorlo {

class AD_NG;

/// The one object through which the game reaches advertising. Each base looks after one kind; what is left
/// here is what they share: suspending the game under a full-screen ad.
class AdManager : public Banner, public Interstitials, public RewardedAds, public Campaign, public HouseAds {
 public:
  AdManager(Main& main, const std::string& domain, int appID, const std::string& appPrefix,
            const std::string& vNo);
  ~AdManager();

  /// A full-screen ad takes over: the game is suspended, and only `_videoEnd` resumes it.
  void _videoStart();
  void _videoEnd();

  const std::unique_ptr<AD_NG> adNG;
  /// The suspension is for an ad, so its length does not matter. The next resume clears it.
  bool fukki_no_ad = false;
  /// An ad is showing, so an activation must not resume the game.
  bool auto_active_ng = false;

 private:
  Main& main;
};

}  // namespace vorlo
