#pragma once

#include "game/scenes/play/ResultPop.h"

namespace vorlo {

/// The result of a bad ending.
class GameoverPop : public ResultPop {
 public:
  GameoverPop(Main& main, GameScene& scene) : ResultPop(main, scene, "GameoverPop", "failure") {}

  void _init() override;

 private:
  void call_opened() override;
  void call_logoDispEnd() override;
  void closeAdvertGap() override;
};

}  // namespace vorlo
