/*
 * Builds pictures on demand from library names and caches them by that name, so each getter only
 * composes a name and passes it to picture(). The stage and start-up methods send what they get
 * through expect(), which collects pictures in askedFor_. When the runtime announces
 * picturesExpected, the listener hands over that set and empties it.
 */
#include "game/lib/BitmapDataMaster.h"

#include <utility>

#include "game/lib/Pro.h"
#include "runtime/Runtime.h"
#include "runtime/assets/Library.h"

namespace vorlo {
namespace {

// The suffix counts from 0 while the rarity constants count from 1: rarity 3 gives "2", and both 1
// and an out-of-range 7 give "0".
std::string raritySuffix(int rarity) {
  const bool known = rarity >= Pro::COLLECTION_RARE_1 && rarity <= Pro::COLLECTION_RARE_3;
  return std::to_string(known ? rarity - Pro::COLLECTION_RARE_1 : 0);
}

}  // namespace

BitmapDataMaster::BitmapDataMaster(const Pro& pro)
    : pro(pro), preparing_(rt::Runtime::current().picturesExpected.listen([this](auto& uses) {
        // The exchange leaves askedFor_ empty, so a picture is handed over once per request and
        // not again at the next announcement.
        for (const rt::PicturePtr& picture : std::exchange(askedFor_, {})) uses.push_back({picture});
      })) {}

void BitmapDataMaster::_init() {
  for (int rarity = Pro::COLLECTION_RARE_1; rarity <= Pro::COLLECTION_RARE_3; ++rarity) {
    expect(getDataIconNone(rarity));
    expect(getDataIconWaku(rarity));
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

// An unknown display number gives custom number -1, whose card count is 0, so the loop is skipped.
// The repeated frames of cards with equal rarity cost nothing, because askedFor_ is a set.
void BitmapDataMaster::expectStage(int displayNo, const std::vector<std::string>& items) {
  expect(getStageIcon(displayNo));
  for (const std::string& id : items) expect(picture(ITEM_ICON_NAME + id));
  const int customNo = pro.transrateStageCustomNo(displayNo);
  for (int index = 0; index < pro.getStageCollectionNum(customNo); ++index) {
    expect(getDataIcon(displayNo, index));
    expect(getDataIconWaku(pro.getCollectionRare(pro.getCollectionNo(customNo, index))));
  }
}

void BitmapDataMaster::expect(const rt::BitmapData& data) {
  // A name that the library lacks arrives here as empty data and must not enter the set.
  if (data) askedFor_.insert(data.picture());
}

rt::BitmapData BitmapDataMaster::picture(const std::string& name) {
  auto made = pictures_.find(name);
  if (made == pictures_.end()) {
    rt::Library& library = rt::Runtime::current().library();
    // A miss is not cached, so the library is asked again at the next call for that name.
    if (!library.has(rt::AssetKind::Clip, name)) return {};
    // A book of cards from every stage would otherwise hold every stage's files until it is built.
    const rt::Library::Aside aside(library);
    made = pictures_.emplace(name, rt::BitmapData::fromLibrary(name)).first;
  }
  return made->second;
}

}  // namespace vorlo
