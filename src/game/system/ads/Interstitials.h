#pragma once

#include <functional>
#include <string>

#include "runtime/core/Lifetime.h"

namespace vorlo {

class AdManager;

/// The ad manager's share for the network's full-screen ads between plays.
class Interstitials {
 public:
  /// Requests the units.
  void initIntersitial();

  /// Counts a clear or a retry of the stage at that display position, and shows an interstitial when its
  /// countdown has run out. True when one shows: see `showIntersitial`.
  bool countTowardsIntersitial(int position, const rt::Lifetime& owner, std::function<void()> onClose = {});

  /// True when one shows. Once it has closed, or has failed to show, the game resumes, `onClose` runs if
  /// `owner` still lives, and the next one is requested.
  bool showIntersitial(const rt::Lifetime& owner, std::function<void()> onClose);

  bool inersitialAdSwitch = true;
  bool nativeAdSwitch = false;  ///< this edition has no native ads to switch
  /// The countdowns for the first five positions and for the rest, and what they restart from.
  int show_inter_count_step1 = 6, show_inter_count_step1_server = 6;
  int show_inter_count_step2 = 3, show_inter_count_step2_server = 3;

 protected:
  explicit Interstitials(AdManager& manager);

 private:
  void finishIntersitial();

  AdManager& manager_;
  std::string currentIntersitialId;
  std::function<void()> pendingClose_;
};

}  // namespace vorlo
