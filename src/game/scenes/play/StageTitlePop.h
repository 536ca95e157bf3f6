#pragma once

#include "game/user_interface/PopUp.h"

namespace vorlo {

class GameScene;

/// Announces the stage, and closes by itself.
class StageTitlePop : public PopUp {
 public:
  /// Frames for which it stays fully open.
  static constexpr int DISP_CNT_MAX = 60;

  StageTitlePop(Main& main, GameScene& scene);

  void _open() override;
  void play_loop() override;

 private:
  void call_closed() override;
  /// It opens as the curtain does.
  bool opensLater() const override { return false; }

  GameScene& game_;
  int dispCnt = 0;
};

}  // namespace vorlo
