#pragma once

#include "game/scenes/play/HintOfferPop.h"

namespace vorlo {

/// Says where a missing card is won, once the player has unlocked its hint.
class CollectionHintPop : public HintOfferPop {
 public:
  CollectionHintPop(Main& main, PopUpScene& scene) : HintOfferPop(main, scene, "CollectionHintPop") {}

  /// The card to open on.
  void setCollectionNo(int cardNo) { collectionNo = cardNo; }

  void _init() override;
  void _reload() override;

 private:
  void _hint_btn();

  int collectionNo = 0;
};

}  // namespace vorlo
