#pragma once

#include <string>

#include "runtime/core/Signal.h"

namespace rt {

/// Remote notifications. The events come between frames.
class Push {
 public:
  virtual ~Push() = default;

  /// Whether the device has any style of notification: alert, badge or sound.
  virtual bool hasNotificationStyles() const = 0;
  /// Answered by `tokenReceived`.
  virtual void subscribe() = 0;

  Signal<const std::string&> tokenReceived, notified, statusChanged;
};

}  // namespace rt
