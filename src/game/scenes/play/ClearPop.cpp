/*
 * Adds to the shared result popup a short video button and the count towards an interstitial. Each
 * override runs the base's part first, then sets its own.
 */
#include "game/scenes/play/ClearPop.h"
#include "game/extensions/UMeng.h"

#include "game/Main.h"
#include "game/common/MyUtil.h"
#include "game/scenes/play/GameScene.h"
#include "game/system/AdManager.h"

namespace vorlo {

void ClearPop::_init() {
  ResultPop::_init();
  addClickButton("share_btn", [] {  // it is never shown
    UMeng::eventWithLabel("share_count", "clear");
    UMeng::shareImangeText("./shareicon/icon2", "");
  });
  addButton(caidan_btn, [this] {
    // The link is fetched at the tap, and an empty one opens nothing.
    if (const std::string link = shortVideoLink(); !link.empty()) MyUtil::webOpen(link);
  });
}

void ClearPop::_open() {
  ResultPop::_open();
  main.adManager->countTowardsIntersitial(game.stageNo, lifetime());
  caidan_btn.setVisible(offersShortVideo());
}

void ClearPop::closeAdvertGap() {
  moveIntoGap({"title_logo", "collection_btn"}, {"share_btn", "select_btn", "retry_btn", "caidan_btn"});
}

void ClearPop::call_logoDispEnd() {
  ResultPop::call_logoDispEnd();
  // Decided again here, after the base's own work at the end of the logo.
  caidan_btn.setVisible(offersShortVideo());
}

}  // namespace vorlo
