/*
 * Registers each catalogue entry through addBGM if its name starts with "BGM_" and otherwise
 * through addSE, then turns both volumes off if the stored soundNg is 1.
 */
#include "game/lib/SoundMaster.h"

#include "game/Main.h"
#include "game/system/MySqlLite.h"

namespace vorlo {

SoundMaster::SoundMaster(Main& main) : MySoundManager(main) {
  for (const auto& [name, recipe] : SoundCatalogue::kEntries) {
    name.starts_with("BGM_") ? addBGM(name, recipe) : addSE(name, recipe);
  }
  if (main.so->integer("soundNg") == 1) {
    volOffBGM();
    volOffSE();
  }
}

}  // namespace vorlo
