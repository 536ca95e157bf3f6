#pragma once

#include <string>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"

namespace vorlo {

class Main;

/// "No.001" for card 0.
std::string cardLabel(int cardNo);
/// Empty when the library has none.
rt::BitmapData cardPicture(Main& main, int cardNo);
/// Adds the card's small picture in the frame of its rarity, centred on the holder's origin.
void addCardThumbnail(Main& main, rt::Container& holder, int cardNo);

/// The face of a card at full size.
class CollectionCard : public rt::Clip {
 public:
  explicit CollectionCard(const rt::ClipData& data) : Clip(data) {}

  void _set(int cardNo);
  /// -1 until it has been set.
  int getNumber() const { return myNumber; }

 private:
  rt::Bitmap& bitmap = part("icon").add<rt::Bitmap>();
  int myNumber = -1;
};

}  // namespace vorlo
