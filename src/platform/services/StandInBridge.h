#pragma once

#include "platform/services/AdNetworkStandIn.h"

namespace platform {

/// Writes events and shares to the debug log. It knows no online parameter, so the game's settings hold.
class AnalyticsStandIn final : public StandIn {
  rt::NativeValue perform(const Call& call) override;
};

/// The extensions of a build that has no SDKs.
class StandInBridge final : public rt::Bridge {
 public:
  rt::Extension* find(std::string_view id) override;
  rt::Bytes encodePng(const rt::Image& image) const override;

  AdNetworkStandIn ads;
  AnalyticsStandIn analytics;
  StandIn redeem;  ///< its campaign is closed
  StandIn tweets;  ///< it has no tweet sheet and no advertising id
};

}  // namespace platform
