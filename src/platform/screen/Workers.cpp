/*
 * Shares the indexes of one job between a few threads and the calling one. They claim indexes
 * under one mutex, which is let go only while a job runs, and `run` returns once the last index is
 * done.
 */
#include "platform/screen/Workers.h"

#include <algorithm>
#include <utility>

namespace platform {

Workers::Workers(unsigned most) {
  // The caller counts as one, so a `most` of 4 on eight cores starts three threads, and a core
  // count of 0 starts none.
  while (threads_.size() + 1 < std::min(most, std::thread::hardware_concurrency())) {
    threads_.emplace_back([this](const std::stop_token& stop) {
      std::unique_lock lock(mutex_);
      while (posted_.wait(lock, stop, [this] { return begun_ < count_; })) takeJobs(lock);
    });
  }
}

void Workers::run(std::size_t count, const Job& job) {
  std::unique_lock lock(mutex_);
  job_ = &job;
  count_ = count;
  begun_ = done_ = 0;
  if (count > 1) posted_.notify_all();
  takeJobs(lock);
  finished_.wait(lock, [this] { return done_ == count_; });
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void Workers::takeJobs(std::unique_lock<std::mutex>& lock) {
  while (begun_ < count_) {
    const std::size_t index = begun_++;
    std::exception_ptr failure;
    lock.unlock();
    try {
      (*job_)(index);
    } catch (...) {
      failure = std::current_exception();
    }
    lock.lock();
    // A failure does not stop the remaining indexes; when several jobs throw, the last one stored
    // is what `run` rethrows.
    if (failure) failure_ = failure;
    if (++done_ == count_) finished_.notify_one();
  }
}

}  // namespace platform
