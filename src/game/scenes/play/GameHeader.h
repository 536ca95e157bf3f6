#pragma once

#include "runtime/display/Clip.h"

namespace vorlo {

class GameScene;
class Main;

/// The stage's number and name, the sound switch and the menu button. It slides in once and out once.
class GameHeader : public rt::Clip {
 public:
  explicit GameHeader(const rt::ClipData& data) : Clip(data) {}

  /// Takes its present place as the one to rest at, and waits above the screen.
  void _init(Main& main, GameScene& scene);
  /// Starts the slide out.
  void leave() { motion_ = Motion::Leaving; }

  // One frame of each slide, if that one is under way. Only the slide out goes on under a popup.
  void slideIn();
  void slideOut();

 private:
  enum class Motion { Arriving, Still, Leaving };

  Motion motion_ = Motion::Arriving;
  double restY_ = 0;
};

}  // namespace vorlo
