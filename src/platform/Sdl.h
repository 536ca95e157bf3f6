#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

/// Throws std::runtime_error with `what` and SDL's reason.
[[noreturn]] void throwSdlError(std::string_view what);

/// Silences standard error while it lives. Looking for a display or a sound card, SDL tries one library after
/// another, and each complains in its own words.
class MutedStderr {
 public:
  MutedStderr();
  ~MutedStderr();
  MutedStderr(const MutedStderr&) = delete;
  MutedStderr& operator=(const MutedStderr&) = delete;

 private:
  int real_;
};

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
