#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

/// A few threads that lend the caller a hand. One that a busy machine does not wake in time is not waited
/// for.
class Workers {
 public:
  using Job = std::function<void(std::size_t)>;

  /// At most that many threads work at once, the caller's included.
  explicit Workers(unsigned most);

  /// Does the job for every index below `count`, starting them in order. What it throws comes out here.
  void run(std::size_t count, const Job& job);

 private:
  void takeJobs(std::unique_lock<std::mutex>& lock);

  std::mutex mutex_;
  std::condition_variable_any posted_;
  std::condition_variable finished_;
  const Job* job_ = nullptr;
  std::size_t count_ = 0, begun_ = 0, done_ = 0;
  std::exception_ptr failure_;
  std::vector<std::jthread> threads_;
};

}  // namespace platform
