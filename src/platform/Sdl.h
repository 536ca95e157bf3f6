#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

/// Throws std::runtime_error with `what` and SDL's reason.
[[noreturn]] void throwSdlError(std::string_view what);

/// Keeps one of SDL's subsystems running.
class SdlSubsystem {
 public:
  /// Throws `failure` when it does not start.
  SdlSubsystem(std::uint32_t flag, std::string_view failure);
  ~SdlSubsystem();
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;

 private:
  std::uint32_t flag_;
};

}  // namespace platform
