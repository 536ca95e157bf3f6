#pragma once

#include "platform/services/StandIn.h"
#include "runtime/core/Signal.h"

namespace platform {

/// An ad network that always has a rewarded video, our own, and never a banner or an interstitial.
class AdNetworkStandIn final : public StandIn {
 public:
  /// Sends one of the SDK's numbered statuses.
  void report(int what);

 private:
  rt::NativeValue perform(const Call& call) override;
  void expectVideo();
  void showVideo();

  rt::Subscription expecting_;
};

}  // namespace platform
