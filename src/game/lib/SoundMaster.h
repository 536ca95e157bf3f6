#pragma once

#include "game/lib/SoundCatalogue.h"
#include "game/system/MySoundManager.h"

namespace vorlo {

/// The sound manager with every sound of the catalogue registered, and muted if the player left it so.
class SoundMaster : public MySoundManager, public SoundNames {
 public:
  /// Named, but never recorded: playing it only says so in the log.
  static constexpr std::string_view SELOOP_Rain = "SELOOP_Rain";

  explicit SoundMaster(Main& main);
};

}  // namespace vorlo
