#pragma once

#include "game/lib/SoundNames.h"
#include "game/system/MySoundManager.h"

namespace vorlo {

/// The sound manager with all the game's sounds registered, and muted if the player left it so.
class SoundMaster : public MySoundManager, public SoundNames {
 public:
  explicit SoundMaster(Main& main);
};

}  // namespace vorlo
