#pragma once

#include <functional>

#include "game/system/ads/RetryBudget.h"
#include "runtime/core/Lifetime.h"

namespace vorlo {

/// The ad manager's share for the network's banner.
class Banner {
 public:
  /// Requests the banner. `onLoaded` runs at every load, while `owner` lives and until the next call.
  void initBanner(const rt::Lifetime& owner, std::function<void()> onLoaded);
  void showBanner();
  void hideBanner();

 private:
  RetryBudget bannerRetries_;
};

}  // namespace vorlo
