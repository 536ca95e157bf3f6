/*
 * Holds the icon of the one item in transit: it appears on pick-up, follows the pointer, and on
 * release is offered to the stage. An item that the stage takes leaves the bar; otherwise it shows
 * there again.
 */
#include "game/scenes/play/ItemDrag.h"

#include <utility>

#include "game/Main.h"
#include "game/lib/BitmapDataMaster.h"
#include "game/scenes/play/GameScene.h"
#include "game/scenes/play/ItemCtrl.h"

namespace vorlo {

ItemDrag::ItemDrag(GameScene& scene) : scene_(scene), icon_(scene.addNamed<rt::Bitmap>("draggedIcon")) {
  icon_.hide();
}

void ItemDrag::pickUp(int itemNo) {
  itemNo_ = itemNo;
  icon_.setBitmapData(scene_.main.bitmapDataMaster->getItemIcon(itemNo));
  icon_.setWidth(ITEM_SELECTED_BITMAP_SIZE);
  icon_.setHeight(ITEM_SELECTED_BITMAP_SIZE);
  icon_.show();
  follow();
}

void ItemDrag::follow() {
  constexpr double half = ITEM_SELECTED_BITMAP_SIZE / 2.0;
  // A pointer at (300, 400) puts the corner at (240, 265) and so the centre at (300, 325), the
  // point that drop() passes on.
  if (itemNo_) icon_.moveTo(scene_.pointer() + rt::Point{-half, ITEM_Y_ZURE - half});
}

void ItemDrag::drop() {
  const std::optional<int> itemNo = std::exchange(itemNo_, std::nullopt);
  if (!itemNo) return;
  const rt::Point finger = scene_.pointer();
  if (scene_.stage().useItem(*itemNo, static_cast<int>(finger.x), static_cast<int>(finger.y + ITEM_Y_ZURE))) {
    scene_.itemCtrl._del(*itemNo);
  }
  icon_.hide();
  // Comes after _del(), so that the full redraw shows the bar without the used item.
  scene_.itemCtrl._unlock();
}

}  // namespace vorlo
