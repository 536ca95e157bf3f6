/*
 * Clears the icon holder at each opening before adding the new icon, so that icons do not pile up,
 * and hides the close button as the popup closes.
 */
#include "game/scenes/play/ItemGetPop.h"

#include "game/Main.h"
#include "game/lib/BitmapDataMaster.h"

namespace vorlo {

void ItemGetPop::_open() {
  TimelinePopUp::_open();
  rt::Clip& holder = part("_in.item_icon");
  holder.removeChildren();
  holder.add<rt::Bitmap>(main.bitmapDataMaster->getItemIcon(itemNo)).center();
  close_btn.show();
}

void ItemGetPop::_close() {
  TimelinePopUp::_close();
  close_btn.hide();
}

}  // namespace vorlo
