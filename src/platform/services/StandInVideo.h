#pragma once

#include <functional>

#include "runtime/display/Clip.h"

namespace platform {

/// A short cartoon in place of a rewarded video. A timer steps it, since the game's frames stand still.
class StandInVideo final : public rt::Clip {
 public:
  /// Is told whether it was watched to the end, once it has left the screen.
  explicit StandInVideo(std::function<void(bool watched)> onEnd);

 private:
  void step();
  void end(bool watched);

  std::function<void(bool)> onEnd_;
  bool cancelPressed_ = false;
  std::vector<rt::Subscription> subscriptions_;
};

}  // namespace platform
