/*
 * Keeps tasks in a queue sorted by due time and runs them when `runUntil` moves the clock. The
 * queue holds a task weakly and its `Subscription` owns it, so cancelling needs no search: the
 * dead entry is skipped when its turn comes.
 */
#include "runtime/core/Timers.h"

#include <algorithm>

namespace rt {

Subscription Timers::after(Millis delay, Task task) { return schedule(delay, 0, std::move(task)); }

Subscription Timers::every(Millis period, Task task) {
  return schedule(period, std::max<Millis>(period, 1), std::move(task));
}

void Timers::post(Millis delay, Task task) {
  const auto shared = std::make_shared<Task>(std::move(task));
  // With no subscription to own the task, the entry keeps it alive itself.
  queue_.emplace(now_ + std::max<Millis>(delay, 1), Entry{shared, shared});
}

// Nothing is due before the next millisecond, so a task that schedules itself cannot stall a run.
Subscription Timers::schedule(Millis delay, Millis period, Task task) {
  auto shared = std::make_shared<Task>(std::move(task));
  queue_.emplace(now_ + std::max<Millis>(delay, 1), Entry{shared, nullptr, period});
  return Subscription(std::move(shared));
}

void Timers::runUntil(Millis time) {
  // The clock moves first, so what a task schedules counts from the new time and waits for a later
  // run.
  now_ = std::max(now_, time);
  while (!queue_.empty() && queue_.begin()->first <= now_) {
    // Taken out before it runs, so the task is free to change the queue. The locked pointer keeps
    // it alive even if it cancels itself.
    auto due = queue_.extract(queue_.begin());
    const auto task = due.mapped().task.lock();
    if (!task) continue;
    if (const Millis period = due.mapped().period) {
      // Steps to the first multiple past now: due at 100 with period 50 and now 230, it moves on
      // by (130 / 50 + 1) * 50 = 150, to 250.
      due.key() += ((now_ - due.key()) / period + 1) * period;
      queue_.insert(std::move(due));
    }
    (*task)();
  }
}

std::optional<Millis> Timers::nextDue() const {
  // Cancelled entries may still be queued, so the first live one counts.
  for (const auto& [due, entry] : queue_) {
    if (!entry.task.expired()) return due;
  }
  return std::nullopt;
}

}  // namespace rt
