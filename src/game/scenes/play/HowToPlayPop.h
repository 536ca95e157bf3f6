#pragma once

#include "game/user_interface/PopUp.h"

namespace vorlo {

/// The tutorial. Its timeline is the lesson, and shows the buttons when that is over.
class HowToPlayPop : public PopUp {
 public:
  HowToPlayPop(Main& main, PopUpScene& scene) : PopUp(main, scene, "HowToPlayPop", 0.5, 0.5) {}

  void _init() override;

 private:
  void call_opened() override;
  void finish();
  void replay();
  void hideEndButtons();

  rt::Clip& close_btn = part("close_btn");
  rt::Clip& replay_btn = part("replay_btn");
  /// The way out during a replay.
  rt::Clip& close_btn2 = part("close_btn2");
};

}  // namespace vorlo
