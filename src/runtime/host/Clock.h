#pragma once

#include "runtime/core/Timers.h"

namespace rt {

class Clock {
 public:
  virtual ~Clock() = default;

  /// Since the launch; never goes back.
  virtual Millis elapsed() const = 0;
  /// Since 1970.
  virtual Millis date() const = 0;
};

}  // namespace rt
