#pragma once

#include <string>

namespace rt {

struct DeviceFacts {
  std::string manufacturer;  ///< holds "iOS" or "Android" on those phones
  std::string os;            ///< holds "Linux" or "Windows" on a desktop
  int screenWidth = 640;
  int screenHeight = 1120;
  std::string descriptor;  ///< the application descriptor's text

  bool isIOS() const { return manufacturer.find("iOS") != std::string::npos; }
  bool isAndroid() const { return manufacturer.find("Android") != std::string::npos; }
  bool isWindows() const { return os.find("Windows") != std::string::npos; }
  bool isDesktop() const { return !isIOS() && !isAndroid(); }
};

/// The machine the game runs on.
class Device {
 public:
  virtual ~Device() = default;

  virtual const DeviceFacts& facts() const = 0;
  /// Hands the link to the browser, or to the app that owns its scheme.
  virtual void openLink(const std::string& link) = 0;
  /// Lets the game's sound mix with other apps' and obey the silent switch.
  virtual void useAmbientAudio() = 0;
};

}  // namespace rt
