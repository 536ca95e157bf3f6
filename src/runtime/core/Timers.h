#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "runtime/core/Signal.h"

namespace rt {

using Millis = std::int64_t;

/// Delays in milliseconds. They run between frames and input events, at frame rate 0 too.
class Timers {
 public:
  using Task = std::function<void()>;

  Subscription after(Millis delay, Task task);
  /// A timer that has fallen behind fires once, not once for every period it missed.
  Subscription every(Millis period, Task task);
  /// Cannot be cancelled, so the task must guard whatever it points at.
  void post(Millis delay, Task task);

  /// Runs what is due by then, earliest first. Time never goes back.
  void runUntil(Millis time);
  Millis now() const { return now_; }
  std::optional<Millis> nextDue() const;

 private:
  struct Entry {
    std::weak_ptr<Task> task;
    std::shared_ptr<Task> keeper;
    Millis period = 0;
  };

  Subscription schedule(Millis delay, Millis period, Task task);

  std::multimap<Millis, Entry> queue_;
  Millis now_ = 0;
};

}  // namespace rt
