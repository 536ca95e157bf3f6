#pragma once

#include <cstdint>

namespace rt {

class Bridge;
class Clock;
class Device;
class Files;
class Http;
class Push;
class WebViews;

/// All that the runtime and the game know of the machine. The platform fills it in and outlives them.
struct Host {
  Clock& clock;
  Device& device;
  Files& files;
  Http& http;
  Bridge& bridge;
  WebViews& webViews;
  Push& push;
  std::uint64_t seed = 1;
};

}  // namespace rt
