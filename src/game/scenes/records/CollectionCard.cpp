/*
 * Turns a card number into what the player sees of it: a label, a picture, a framed thumbnail or
 * the full face. The face is built on the same label and picture functions that the other records
 * screens call, so a change to either shows in all of them.
 */
#include "game/scenes/records/CollectionCard.h"

#include "game/Main.h"
#include "game/lib/BitmapDataMaster.h"
#include "game/lib/Pro.h"
#include "runtime/display/ClipClass.h"
#include "runtime/display/TextField.h"

namespace vorlo {
namespace {

const auto registered = rt::ClipClass::of<CollectionCard>("CollectionCard");

constexpr double kThumbnailScale = 0.56;
constexpr std::size_t kLabelDigits = 3;

// Any type other than the two endings takes the item frame.
const char* typeLabel(int type) {
  switch (type) {
    case Pro::COLLECTION_TYPE_GAMEOVER: return "FRAME_GAMEOVER";
    case Pro::COLLECTION_TYPE_CLEAR: return "FRAME_CLEAR";
    default: return "FRAME_ITEM";
  }
}

const char* rareLabel(int rare) {
  switch (rare) {
    case Pro::COLLECTION_RARE_2: return "FRAME_RARE2";
    case Pro::COLLECTION_RARE_3: return "FRAME_RARE3";
    default: return "FRAME_RARE1";
  }
}

}  // namespace

std::string cardLabel(int cardNo) {
  std::string digits = std::to_string(cardNo + 1);
  // Card 6 gives "7", which is padded to "No.007"; card 999 gives "1000", which is left whole.
  if (digits.size() < kLabelDigits) digits.insert(0, kLabelDigits - digits.size(), '0');
  return "No." + digits;
}

rt::BitmapData cardPicture(Main& main, int cardNo) {
  const Pro& pro = *main.pro;
  // A card's stage number is a custom one and has to be translated before the picture library is
  // asked.
  return main.bitmapDataMaster->getDataIcon(pro.transrateCustomToStageNo(pro.getCollectionStageNo(cardNo)),
                                            pro.getCollectionStageIndex(cardNo));
}

void addCardThumbnail(Main& main, rt::Container& holder, int cardNo) {
  auto& picture = holder.add<rt::Bitmap>(cardPicture(main, cardNo));
  picture.setScale(kThumbnailScale);
  picture.center();
  // Added second, so that the frame lies over the picture.
  holder.add<rt::Bitmap>(main.bitmapDataMaster->getDataIconWaku(main.pro->getCollectionRare(cardNo)))
      .center();
}

void CollectionCard::_set(int cardNo) {
  Main& main = Main::getInstance();
  const Pro& pro = *main.pro;
  // CollectionPop reads this back to know which card is sliding away.
  myNumber = cardNo;
  textField("no_text").setText(cardLabel(cardNo));
  textField("title_text").setText(pro.getCollectionTitle(cardNo));
  part("type_mark").gotoAndStop(typeLabel(pro.getCollectionType(cardNo)));
  for (const char* name : {"rare_mark", "haikei"})
    part(name).gotoAndStop(rareLabel(pro.getCollectionRare(cardNo)));
  bitmap.setBitmapData(cardPicture(main, cardNo));
  // Centred again for each card, since the offset depends on the size of the new picture.
  bitmap.center();
}

}  // namespace vorlo
