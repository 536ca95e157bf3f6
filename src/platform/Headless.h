#pragma once

#include <string>
#include <vector>

#include "platform/DataFolder.h"
#include "platform/DeviceFacts.h"
#include "platform/PosixFiles.h"
#include "platform/services/Services.h"
#include "runtime/host/Clock.h"
#include "runtime/host/Host.h"

namespace platform {

/// A clock that moves only when it is told to.
class VirtualClock final : public rt::Clock {
 public:
  rt::Millis elapsed() const override { return elapsed_; }
  rt::Millis date() const override { return launchDate_ + elapsed_; }

  void advance(rt::Millis delay) { elapsed_ += delay; }

 private:
  rt::Millis elapsed_ = 0;
  rt::Millis launchDate_ = 1'700'000'000'000;
};

/// Any device, which only notes what it is asked to do.
class VirtualDevice final : public rt::Device {
 public:
  const rt::DeviceFacts& facts() const override { return facts_; }
  void openLink(const std::string& link) override { openedLinks.push_back(link); }
  void useAmbientAudio() override { ++ambientAudioRequests; }

  void setFacts(rt::DeviceFacts facts) { facts_ = std::move(facts); }

  std::vector<std::string> openedLinks;
  int ambientAudioRequests = 0;

 private:
  rt::DeviceFacts facts_ = linuxDesktop();
};

/// The machine of the tools and tests: no window, no sound card, no real time. Only files and HTTP are real.
/// Set it up, then give `host()` to a runtime that it outlives.
class Headless {
 public:
  explicit Headless(const std::string& saveFolder) : files(saveFolder, dataFolder()) {}

  rt::Host host() { return services.hostWith(clock, device, files, seed); }

  VirtualClock clock;
  VirtualDevice device;
  PosixFiles files;
  Services services;
  std::uint64_t seed = 1;
};

}  // namespace platform
