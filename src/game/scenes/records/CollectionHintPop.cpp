/*
 * Shows either a missing card's hint or the button that unlocks it, depending on what is saved for
 * that card. Unlocking goes through the base popup's tip or video, then saves the card's hint as
 * released and opens this popup again.
 */
#include "game/scenes/records/CollectionHintPop.h"

#include "game/Main.h"
#include "game/lib/Pro.h"
#include "game/lib/SoundMaster.h"
#include "game/scenes/records/CollectionCard.h"
#include "game/system/MyClickManager.h"
#include "game/system/StatusManager.h"
#include "game/user_interface/PopUpScene.h"
#include "runtime/display/TextField.h"

namespace vorlo {

void CollectionHintPop::_init() {
  HintOfferPop::_init();
  main.myClickManager->addEventListener(part("_in.hint_btn"), [this] { _hint_btn(); });
}

void CollectionHintPop::_reload() {
  HintOfferPop::_reload();
  const Pro& pro = *main.pro;
  const int displayNo = pro.transrateCustomToStageNo(pro.getCollectionStageNo(collectionNo));
  textField("_in.hint.hint_text")
      .setText("〔ステージ" + std::to_string(displayNo + 1) + "〕" + pro.getCollectionHint(collectionNo));
  textField("_in.no_text").setText(cardLabel(collectionNo));
  // The rarity number itself picks the frame here, unlike on the card's face, which goes by
  // labels.
  part("_in.card_back").gotoAndStop(pro.getCollectionRare(collectionNo));
  const bool unlocked = main.stm->isCollectionHintReleased(collectionNo);
  part("_in.hint").setVisible(unlocked);
  part("_in.hint_btn").setVisible(!unlocked);
}

void CollectionHintPop::_hint_btn() {
  if (main.stm->isCollectionHintReleased(collectionNo)) return;
  main.soundMaster->playSE(SoundMaster::SE_Click);
  // The card number is captured by value because collectionNo can be set to another card before
  // the unlock completes. It is put back so that the popup reopens on the card that was unlocked.
  unlockByTipOrVideo([this, cardNo = collectionNo] {
    main.stm->saveCollectionHint(cardNo);
    collectionNo = cardNo;
    scene.openPopUp(*this);
  });
}

}  // namespace vorlo
