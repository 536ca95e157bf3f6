#pragma once

#include "game/user_interface/TimelinePopUp.h"

namespace vorlo {

/// Shows off the item just picked up.
class ItemGetPop : public TimelinePopUp {
 public:
  ItemGetPop(Main& main, PopUpScene& scene) : TimelinePopUp(main, scene, "ItemGetPop") {}

  void _init() override { addCloseButton(close_btn); }
  void _open() override;
  void _close() override;
  bool _isActive() const override { return stat != STAT_CLOSED; }

  /// What the next opening shows.
  int itemNo = 0;

 private:
  rt::Clip& close_btn = part("_in.close_btn");
};

}  // namespace vorlo
