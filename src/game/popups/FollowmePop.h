#pragma once

#include "game/popups/NoticePopUp.h"

namespace vorlo {

/// Asks the player to follow us.
class FollowmePop : public NoticePopUp {
 public:
  FollowmePop(Main& main, PopUpScene& scene) : NoticePopUp(main, scene, "FollowmePop") {}
};

}  // namespace vorlo
