/*
 * Wires the shared close button and, after a closing on the title, switches on two settings of the
 * interstitial.
 */
#include "game/popups/NoticePopUp.h"

#include "game/Main.h"
#include "game/lib/InterAdMC.h"
#include "game/system/AdManager.h"
#include "game/user_interface/PopUpScene.h"

namespace vorlo {

void NoticePopUp::_init() { addCloseButton(part("_in.close_btn")); }

void NoticePopUp::call_closed() {
  TimelinePopUp::call_closed();
  // In other scenes only the base's closing work is done.
  if (scene.className() != "TitleScene") return;
  main.adManager->interAdMC->setHouchiOn(true);
  main.adManager->interAdMC->setChudanFukkiOn(true);
}

}  // namespace vorlo
