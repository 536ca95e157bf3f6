#pragma once

#include "platform/services/CurlHttp.h"
#include "platform/services/StandInBridge.h"
#include "platform/services/StandInWebView.h"
#include "runtime/host/Host.h"
#include "runtime/host/Push.h"

namespace platform {

/// A device without remote notifications, unless a test gives it some.
class StandInPush final : public rt::Push {
 public:
  bool hasNotificationStyles() const override { return hasStyles; }
  void subscribe() override { ++subscriptions; }

  bool hasStyles = false;
  int subscriptions = 0;
};

/// The world outside a desktop: real HTTP, and stand-ins for what only a phone has.
struct Services {
  /// Completes a machine.
  rt::Host hostWith(rt::Clock& clock, rt::Device& device, rt::Files& files, std::uint64_t seed) {
    return {clock, device, files, http, bridge, webViews, push, seed};
  }

  CurlHttp http;
  StandInBridge bridge;
  StandInWebViews webViews;
  StandInPush push;
};

}  // namespace platform
