/*
 * Adds a hint button and a tip line to the shared result popup. Both stay hidden until the logo
 * has finished, and then show only if an advert or a short video can be offered.
 */
#include "game/scenes/play/GameoverPop.h"

#include "game/Main.h"
#include "game/extensions/AdmobAdvert.h"
#include "game/extensions/UMeng.h"
#include "game/lib/Pro.h"
#include "game/scenes/play/GameScene.h"

namespace vorlo {

void GameoverPop::_init() {
  ResultPop::_init();
  addClickButton("hint_btn", [this] { game.openHintPop(); });
  part("caidan_tips").hide();
}

void GameoverPop::closeAdvertGap() {
  moveIntoGap({"title_logo", "collection_btn", "caidan_tips"}, {"hint_btn", "retry_btn", "select_btn"});
}

void GameoverPop::call_opened() {
  part("title_logo2").gotoAndPlay(2);
  ResultPop::call_opened();
}

void GameoverPop::call_logoDispEnd() {
  ResultPop::call_logoDispEnd();
  if (showsNewCards()) {
    // front() needs a card, and showsNewCards() is false while the list is empty.
    const int index = main.pro->getCollectionStageIndex(game.collectionGetNoVector().front());
    UMeng::eventWithLabel("achievement", std::to_string(index));
  }
  part("hint_btn").setVisible(AdmobAdvert::hasAd());
  part("caidan_tips").setVisible(offersShortVideo());
}

}  // namespace vorlo
