#pragma once

#include "runtime/host/Device.h"

namespace platform {

// Screens are in pixels.
rt::DeviceFacts linuxDesktop();
rt::DeviceFacts iosPhone(int screenWidth = 1125, int screenHeight = 2436);
rt::DeviceFacts androidPhone(int screenWidth = 1080, int screenHeight = 1920);

}  // namespace platform
