#include "game/lib/BitmapDataMaster.h"

#include "game/lib/Pro.h"
#include "runtime/Runtime.h"
#include "runtime/assets/Library.h"

namespace vorlo {
namespace {

std::string raritySuffix(int rarity) {
  const bool known = rarity >= Pro::COLLECTION_RARE_1 && rarity <= Pro::COLLECTION_RARE_3;
  return std::to_string(known ? rarity - Pro::COLLECTION_RARE_1 : 0);
}

}  // namespace

void BitmapDataMaster::_init() {
  for (int rarity = Pro::COLLECTION_RARE_1; rarity <= Pro::COLLECTION_RARE_3; ++rarity) {
    getDataIconNone(rarity);
    getDataIconWaku(rarity);
  }
}

rt::BitmapData BitmapDataMaster::getItemIcon(int itemNo) {
  return picture(ITEM_ICON_NAME + pro.getItemName(itemNo));
}

rt::BitmapData BitmapDataMaster::getStageIcon(int displayNo) {
  return picture(STAGE_ICON_NAME + std::to_string(displayNo));
}

rt::BitmapData BitmapDataMaster::getDataIconNone(int rarity) {
  return picture(DATAICON_NONE_NAME + raritySuffix(rarity));
}

rt::BitmapData BitmapDataMaster::getDataIconWaku(int rarity) {
  return picture(DATAICON_WAKU_NAME + raritySuffix(rarity));
}

rt::BitmapData BitmapDataMaster::getDataIcon(int displayNo, int index) {
  return picture(DATAICON_NAME + std::to_string(displayNo + 1) + "_" + std::to_string(index + 1));
}

rt::BitmapData BitmapDataMaster::picture(const std::string& name) {
  if (const auto made = pictures_.find(name); made != pictures_.end()) return made->second;
  if (!rt::Runtime::current().library().has(rt::AssetKind::Clip, name)) return {};
  return pictures_[name] = rt::BitmapData::fromLibrary(name);
}

}  // namespace vorlo
