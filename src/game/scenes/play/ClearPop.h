#pragma once

#include "game/scenes/play/ResultPop.h"

namespace vorlo {

/// The result of a good ending.
class ClearPop : public ResultPop {
 public:
  ClearPop(Main& main, GameScene& scene) : ResultPop(main, scene, "ClearPop", "success") {}

  void _init() override;
  void _open() override;

 private:
  void call_logoDispEnd() override;
  void closeAdvertGap() override;

  rt::Clip& caidan_btn = part("caidan_btn");
};

}  // namespace vorlo
