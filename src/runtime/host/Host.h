#pragma once

#include <cstdint>

namespace rt {

class Clock;
class Device;
class Files;

/// All that the runtime and the game know of the machine. The platform fills it in and outlives them.
struct Host {
  Clock& clock;
  Device& device;
  Files& files;
  std::uint64_t seed = 1;
};

}  // namespace rt
