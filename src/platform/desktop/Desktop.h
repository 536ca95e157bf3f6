#pragma once

#include <chrono>
#include <stdexcept>

#include "platform/DeviceFacts.h"
#include "platform/PosixFiles.h"
#include "platform/services/Services.h"
#include "runtime/host/Clock.h"
#include "runtime/host/Host.h"

namespace platform {

class SystemClock final : public rt::Clock {
 public:
  rt::Millis elapsed() const override;
  rt::Millis date() const override;

 private:
  std::chrono::steady_clock::time_point launch_ = std::chrono::steady_clock::now();
};

class DesktopDevice final : public rt::Device {
 public:
  const rt::DeviceFacts& facts() const override { return facts_; }
  void openLink(const std::string& link) override;
  /// A desktop mixes every program's sound as it is.
  void useAmbientAudio() override {}

 private:
  rt::DeviceFacts facts_ = linuxDesktop();
};

/// Another copy of the game has the saves.
class RunningAlready : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The player's own machine. It outlives the runtime that is given `host()`.
class Desktop {
 public:
  /// Throws std::runtime_error when the game's data or a place for the saves cannot be found, or
  /// another copy of the game is using those saves.
  Desktop();

  rt::Host host();

 private:
  SystemClock clock_;
  DesktopDevice device_;
  PosixFiles files_;
  Services services_;
};

}  // namespace platform
