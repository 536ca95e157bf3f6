#pragma once

#include <cstdint>
#include <optional>

#include "platform/Sdl.h"

namespace rt {
class Mixer;
}

namespace platform {

/// Plays a mixer on the sound card. Without one it says so, once, and the mixer goes by the clock.
class Speaker {
 public:
  explicit Speaker(rt::Mixer& mixer);
  ~Speaker() { close(); }

  bool plays(std::uint32_t device) const { return device_ != 0 && device == device_; }
  /// The device has been unplugged.
  void lost();

  /// An open device wakes its thread all the time, so a game in the background gives it back.
  void setAwake(bool awake);

 private:
  void open();
  void close();

  rt::Mixer& mixer_;
  std::optional<SdlSubsystem> audio_;
  std::uint32_t device_ = 0;
  bool lost_ = false;
};

}  // namespace platform
