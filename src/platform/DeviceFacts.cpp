/*
 * Describes the device to the runtime: a desktop with a fixed screen of 640 by 1120, or a phone
 * with the size the caller gives, all three with the same descriptor.
 */
#include "platform/DeviceFacts.h"

namespace platform {
namespace {

constexpr char kDescriptor[] = R"(<application xmlns="vorlo3/application/1">
  <key>aps-environment</key><string>production</string>
</application>)";

}  // namespace

rt::DeviceFacts linuxDesktop() { return {"Desktop Linux", "Linux", 640, 1120, kDescriptor}; }

rt::DeviceFacts iosPhone(int screenWidth, int screenHeight) {
  return {"iOS", "iPhone OS", screenWidth, screenHeight, kDescriptor};
}

rt::DeviceFacts androidPhone(int screenWidth, int screenHeight) {
  return {"Android", "Android", screenWidth, screenHeight, kDescriptor};
}

}  // namespace platform
