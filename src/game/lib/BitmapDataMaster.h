#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "runtime/display/Bitmap.h"

namespace vorlo {

class Pro;

/// The pictures of items, stages and cards, each made from the library once. A picture that the library
/// lacks comes back empty. Those asked for ahead are rasterised behind the next curtain; the others when the
/// tree that holds them is.
class BitmapDataMaster {
 public:
  static constexpr const char* ITEM_ICON_NAME = "IMG_ICON_";
  static constexpr const char* STAGE_ICON_NAME = "IMG_StageIcon";
  static constexpr const char* DATAICON_NONE_NAME = "IMG_DataIconNone";
  static constexpr const char* DATAICON_WAKU_NAME = "IMG_DataIconWaku";
  static constexpr const char* DATAICON_NAME = "IMG_ZUKAN_";

  explicit BitmapDataMaster(const Pro& pro);
  /// Makes the cards' backs and frames ahead.
  void _init();

  rt::BitmapData getItemIcon(int itemNo);
  rt::BitmapData getStageIcon(int displayNo);
  /// The back and the frame of a card of that rarity; an unknown rarity counts as the lowest.
  rt::BitmapData getDataIconNone(int rarity);
  rt::BitmapData getDataIconWaku(int rarity);
  /// The picture of a stage's card.
  rt::BitmapData getDataIcon(int displayNo, int index);
  /// Asks ahead for the icon of a stage, the cards that it can award and the icons of the items that it has
  /// promised so far. An item's icon may be drawn in another stage's folder, which would otherwise be read on
  /// the frame that first shows it.
  void expectStage(int displayNo, const std::vector<std::string>& items);

 private:
  rt::BitmapData picture(const std::string& name);
  void expect(const rt::BitmapData& data);

  const Pro& pro;
  std::map<std::string, rt::BitmapData> pictures_;
  std::set<rt::PicturePtr> askedFor_;
  rt::Subscription preparing_;
};

}  // namespace vorlo
