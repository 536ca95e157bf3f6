#pragma once

#include "game/scenes/play/IFCtrl.h"
#include "runtime/display/Clip.h"

namespace vorlo {

class GameScene;
class Main;

/// The hold pad: two buttons that steer for as long as they are down.
class Action1Ctrl : public rt::Clip, public IFCtrl {
 public:
  Action1Ctrl(Main& main, GameScene& scene);

  void _init() override;
  void play_loop() override;
  void _open() override { show(); }
  void _close() override { hide(); }
  bool _isActive() const override { return visible(); }

 private:
  Main& main;
  GameScene& scene;
  rt::Clip& left_btn = part("left_btn");
  rt::Clip& right_btn = part("right_btn");
};

}  // namespace vorlo
