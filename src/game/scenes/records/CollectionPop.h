#pragma once

#include <vector>

#include "game/user_interface/PopUp.h"

namespace vorlo {

class CollectionCard;

/// The card browser: one card large, with arrows to its neighbours in a list.
class CollectionPop : public PopUp {
 public:
  CollectionPop(Main& main, PopUpScene& scene);

  void setCollectionNoVector(std::vector<int> cards) { collectionNoVector = std::move(cards); }
  /// The card to open on.
  void setCollectionNo(int cardNo) { collectionNo = cardNo; }

  void _init() override;
  void _open() override;
  void play_loop() override;
  /// The cards on either side too, as large: they are a tap away.
  void listPictures(std::vector<rt::PictureUse>& uses, double scale) const override;

  /// With the card's number, on opening and at every step.
  rt::Signal<int> cardShown;

 private:
  enum Muki { MOVE_PREV = -1, MOVE_NEXT = 1 };

  bool hasNeighbour(Muki muki) const;
  void step(Muki muki);
  void slide(const char* clip, int cardNo);
  void _reload();

  CollectionCard& card_mc;
  std::vector<int> collectionNoVector;
  int collectionNo = 0;
  int indexNo = -1;
  int moveCnt = 0;
  bool moveFlg = false;
};

}  // namespace vorlo
