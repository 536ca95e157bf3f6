#pragma once

#include "game/scenes/play/HintOfferPop.h"

namespace vorlo {

class GameScene;

/// The stage's hints. Each is on offer once the one before it is unlocked.
class HintPop : public HintOfferPop {
 public:
  HintPop(Main& main, GameScene& scene);

  void _init() override;
  void _reload() override;
  bool _isActive() const override { return stat != STAT_CLOSED; }

 private:
  void _hint_btn(int hintNo);
  bool isReleased(int hintNo) const;
  rt::Clip& button(int hintNo) const { return part("_in.hint_btn" + std::to_string(hintNo)); }
  rt::Clip& panel(int hintNo) const { return part("_in.hint" + std::to_string(hintNo)); }

  GameScene& game_;
  int hintNum = 0;
};

}  // namespace vorlo
