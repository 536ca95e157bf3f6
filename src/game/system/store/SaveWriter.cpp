/*
 * Hands writes to one worker thread through a queue guarded by a mutex. post adds a write and
 * wakes work, which takes them in order and runs each one with the mutex released. A failure is
 * stored for takeFailure and closes the queue for good, since failed_ is not reset.
 */
#include "game/system/store/SaveWriter.h"

#include <utility>

namespace vorlo {

SaveWriter::SaveWriter() : thread_([this] { work(); }) {}

SaveWriter::~SaveWriter() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  posted_.notify_one();
  thread_.join();
}

void SaveWriter::post(Write write) {
  {
    const std::lock_guard lock(mutex_);
    if (failed_) return;
    queue_.push_back(std::move(write));
  }
  posted_.notify_one();
}

void SaveWriter::settle() {
  std::unique_lock lock(mutex_);
  // An empty queue is not enough, because a write leaves it before it runs; busy_ covers that
  // time.
  idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

std::optional<sql::Error> SaveWriter::takeFailure() {
  const std::lock_guard lock(mutex_);
  return std::exchange(failure_, std::nullopt);
}

void SaveWriter::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    posted_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping, with nothing left to write
    Write write = std::move(queue_.front());
    queue_.pop_front();
    busy_ = true;
    lock.unlock();
    std::optional<sql::Error> failure;
    try {
      write();
    } catch (const sql::Error& error) {
      failure = error;
    }
    lock.lock();
    busy_ = false;
    if (failure) {
      failed_ = true;
      failure_ = std::move(failure);
      queue_.clear();
    }
    if (queue_.empty()) idle_.notify_all();
  }
}

}  // namespace vorlo
