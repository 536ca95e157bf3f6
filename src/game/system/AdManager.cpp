/*
 * Builds the shared advertising object and suspends or resumes the game around a full-screen ad.
 */
#include "game/system/AdManager.h"

#include "game/Main.h"
#include "game/system/AdNG.h"
#include "game/system/MainShori.h"

namespace vorlo {

AdManager::AdManager(Main& main, const std::string& domain, int appID, const std::string& appPrefix,
                     const std::string& vNo)
    : Interstitials(*this),
      HouseAds(main, *this, {domain, appID, appPrefix, vNo}),
      adNG(std::make_unique<AD_NG>(domain, main)),
      main(main) {}

AdManager::~AdManager() = default;

void AdManager::_videoStart() {
  // Both flags go up before the suspension, so an activation that arrives during the ad cannot
  // resume the game.
  fukki_no_ad = auto_active_ng = true;
  main.mainShori->_chudan();
  yieldScreen();
}

void AdManager::_videoEnd() {
  // Lowered first, because _active returns at once while it is up.
  auto_active_ng = false;
  main.mainShori->_active();
}

}  // namespace vorlo
