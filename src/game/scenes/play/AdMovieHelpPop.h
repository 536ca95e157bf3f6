#pragma once

#include "game/user_interface/PopUp.h"

namespace vorlo {

/// Says what to try when videos will not play.
class AdMovieHelpPop : public PopUp {
 public:
  AdMovieHelpPop(Main& main, PopUpScene& scene) : PopUp(main, scene, "AdMovieHelpPop", 0.3, 0.3) {}

  void _init() override { addCloseButton(part("close_btn")); }
};

}  // namespace vorlo
