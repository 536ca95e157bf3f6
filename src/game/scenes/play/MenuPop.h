/*
 * Declares a timeline popup whose buttons act through the scene it belongs to, and which counts as
 * active whenever it is not closed.
 */
#pragma once

#include "game/user_interface/TimelinePopUp.h"

namespace vorlo {

class GameScene;

/// The pause menu.
class MenuPop : public TimelinePopUp {
 public:
  MenuPop(Main& main, GameScene& scene);

  void _init() override;
  bool _isActive() const override { return stat != STAT_CLOSED; }

 private:
  void _select_btn();
  void _retry_btn();
  void _hint_btn();
  void _share_btn();
  void centreButtons();

  GameScene& game_;
};

}  // namespace vorlo
