#pragma once

#include "game/user_interface/TimelinePopUp.h"

namespace vorlo {

/// Tells of hint tickets. Nothing opens it in this edition.
class TicketPop : public TimelinePopUp {
 public:
  TicketPop(Main& main, PopUpScene& scene) : TimelinePopUp(main, scene, "TicketPop") {}

  void _init() override { addCloseButton(part("_in.close_btn")); }
};

}  // namespace vorlo
