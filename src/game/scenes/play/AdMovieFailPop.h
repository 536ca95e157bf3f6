#pragma once

#include "game/user_interface/TimelinePopUp.h"

namespace vorlo {

/// Says that no rewarded video can be played just now.
class AdMovieFailPop : public TimelinePopUp {
 public:
  AdMovieFailPop(Main& main, PopUpScene& scene) : TimelinePopUp(main, scene, "AdMovieFailPop") {}

  void _init() override { addCloseButton(part("_in.close_btn")); }
};

}  // namespace vorlo
