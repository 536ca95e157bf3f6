#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/core/Geometry.h"
#include "runtime/core/Signal.h"

namespace harness {
class GameSession;
}

namespace playtest {

/// A window's size, written `1200x2100`.
std::optional<rt::Point> readWindow(std::string_view text);

/// Where the shots go, and the window whose pixels the stage fills.
struct ShotSettings {
  std::string folder;
  rt::Point window;
};

/// Shoots the places that a case reaches, each at a moment that does not depend on how fast the screen is: a
/// scene once its curtain has gone, a stage once its title has closed and play begins, and the case's ending.
/// It runs no frame of its own, so the case plays as it would unseen. A shot is named by the case and
/// numbered in order: `stage05-barber.3.01-stage5.png`.
class ShotTaker {
 public:
  /// `name` is the file's and the case's number.
  ShotTaker(const ShotSettings& settings, harness::GameSession& game, std::string name);

  /// Where the case has ended, unless the application has.
  void shootEnding();

 private:
  void onFrame();
  void shoot(const std::string& what);

  const ShotSettings& settings_;
  harness::GameSession& game_;
  std::string name_;
  int taken_ = 0;
  bool sceneDue_ = true, stageDue_ = true;
  int framesToShot_ = 0;
  rt::Subscription frames_;
};

/// Lists each shot that differs between the folders, with its largest difference in a channel and how many
/// pixels differ, and each that one folder lacks. True when none differs by more than one level a channel.
bool compareShots(const std::string& before, const std::string& after, std::ostream& out);

}  // namespace playtest
