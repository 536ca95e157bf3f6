#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace window_test {

/// A child process whose output is read line by line. It does not outlive this object, or the test.
class Process {
 public:
  /// `environment` holds NAME=VALUE entries to add.
  explicit Process(const std::vector<std::string>& command, const std::vector<std::string>& environment = {});
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  /// Nothing when no whole line comes in that time, or the output has ended.
  std::optional<std::string> readLine(std::chrono::milliseconds patience);
  /// Waits for it to end; -1 when a signal ended it.
  int exitCode();

 private:
  pid_t pid_ = 0;
  int output_ = -1;
  std::string unread_;
};

}  // namespace window_test
