#pragma once

#include "game/user_interface/TimelinePopUp.h"

namespace vorlo {

/// Asks whether to unlock a card's hint. Nothing opens it in this edition; either answer only closes it.
class CollectionHintReleasePop : public TimelinePopUp {
 public:
  CollectionHintReleasePop(Main& main, PopUpScene& scene)
      : TimelinePopUp(main, scene, "CollectionHintReleasePop") {}

  void _init() override {
    addCloseButton(part("_in.yes_btn"));
    addCloseButton(part("_in.no_btn"));
  }
};

}  // namespace vorlo
