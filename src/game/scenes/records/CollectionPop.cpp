/*
 * Browses a list of cards, swapping one large card for its neighbour by means of two sliding
 * clips. An arrow leads to step, which moves the index, sends the old card out on one clip and the
 * new one in on another, and reloads; play_loop shows the centre card again when its count runs
 * out. The list and the card to open on have to be set before opening.
 */
#include "game/scenes/records/CollectionPop.h"

#include <algorithm>

#include "game/Main.h"
#include "game/extensions/UMeng.h"
#include "game/lib/SoundMaster.h"
#include "game/scenes/records/CollectionCard.h"
#include "game/system/MyClickManager.h"
#include "game/system/StatusManager.h"
#include "game/user_interface/PopUpScene.h"

namespace vorlo {
namespace {

constexpr double kFadeSeconds = 0.3;
/// The frames for which the centre card gives way to the sliding ones.
constexpr int MOVE_CNT_MAX = 4;

}  // namespace

CollectionPop::CollectionPop(Main& main, PopUpScene& scene)
    : PopUp(main, scene, "CollectionPop", kFadeSeconds, kFadeSeconds),
      card_mc(part<CollectionCard>("card_mc")) {}

void CollectionPop::_init() {
  addButton(part("haikei"), [this] { scene.closePopUp(*this); });
  main.myClickManager->addEventListener(part("next_btn"), [this] { step(MOVE_NEXT); });
  main.myClickManager->addEventListener(part("prev_btn"), [this] { step(MOVE_PREV); });
  addButton(part("share_btn"), [] {  // hidden in this edition
    UMeng::eventWithLabel("share_count", "collection");
    UMeng::shareImangeText("./shareicon/icon1", "");
  });
}

void CollectionPop::_open() {
  PopUp::_open();
  const auto found = std::ranges::find(collectionNoVector, collectionNo);
  // -1 stands for a card that is not in the list; the previous arrow is then hidden.
  indexNo = found == collectionNoVector.end() ? -1 : static_cast<int>(found - collectionNoVector.begin());
  _reload();
}

void CollectionPop::play_loop() {
  PopUp::play_loop();
  // The count lets four frames pass, at 0 to 3; the fifth shows the card and lets step work again.
  if (!moveFlg || moveCnt++ < MOVE_CNT_MAX) return;
  moveFlg = false;
  card_mc.show();
}

bool CollectionPop::hasNeighbour(Muki muki) const {
  const int index = indexNo + muki;
  return index >= 0 && index < std::ssize(collectionNoVector) &&
         main.stm->isCollectionRelesed(collectionNoVector[index]);
}

void CollectionPop::listPictures(std::vector<rt::PictureUse>& uses, double scale) const {
  // Entries before this index were listed by others and must not be copied below.
  const std::size_t first = uses.size();
  PopUp::listPictures(uses, scale);
  const rt::PicturePtr shown = cardPicture(main, collectionNo).picture();
  for (const Muki muki : {MOVE_PREV, MOVE_NEXT}) {
    if (!shown || !hasNeighbour(muki)) continue;
    const rt::PicturePtr beside = cardPicture(main, collectionNoVector[indexNo + muki]).picture();
    // The end is fixed before the loop because the copies go into the same vector. Each entry is
    // copied out before push_back, which may move the storage.
    for (std::size_t index = first, end = uses.size(); index < end; ++index) {
      if (uses[index].picture != shown || !beside) continue;
      rt::PictureUse use = uses[index];
      use.picture = beside;
      use.mayWait = true;
      uses.push_back(std::move(use));
    }
  }
}

void CollectionPop::step(Muki muki) {
  // A tap during a slide is dropped, so the sliding clips are not restarted halfway.
  if (moveFlg || !hasNeighbour(muki)) return;
  main.soundMaster->playSE(SoundMaster::SE_Click);
  indexNo += muki;
  collectionNo = collectionNoVector[indexNo];
  // card_mc still holds the old card here. _reload overwrites it, so both slides are set up first.
  slide(muki == MOVE_NEXT ? "centerToLeft_mc" : "centerToRight_mc", card_mc.getNumber());
  slide(muki == MOVE_NEXT ? "rightToCenter_mc" : "leftToCenter_mc", collectionNo);
  _reload();
}

void CollectionPop::slide(const char* clip, int cardNo) {
  part(clip).part<CollectionCard>("_in")._set(cardNo);
  part(clip).gotoAndPlay(2);
}

void CollectionPop::_reload() {
  card_mc._set(collectionNo);
  // This runs on opening too, so the centre card is hidden for the same few frames then.
  card_mc.hide();
  moveFlg = true;
  moveCnt = 0;
  part("next_btn").setVisible(hasNeighbour(MOVE_NEXT));
  part("prev_btn").setVisible(hasNeighbour(MOVE_PREV));
  cardShown.emit(collectionNo);
}

}  // namespace vorlo
