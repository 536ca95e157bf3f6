/*
 * Keeps the held items and shows them in a tray that slides open and shut. enter() begins each
 * state by setting the tray's visibility and position, and play_loop() then moves it frame by
 * frame. Pressing a filled slot marks it as dragged and hands the item to the scene; until
 * _unlock() is called, no second drag can start.
 */
#include "game/scenes/play/ItemCtrl.h"

#include <algorithm>

#include "game/Main.h"
#include "game/lib/BitmapDataMaster.h"
#include "game/scenes/play/GameScene.h"
#include "game/system/MyClickManager.h"

namespace vorlo {
namespace {

constexpr double ICON_SIZE = 100;
constexpr double STD_Y_OPENED = 0;
constexpr double STD_Y_CLOSED = 100;
constexpr int SLIDE_FRAMES = 7;
constexpr double MOVE_TANNI = (STD_Y_CLOSED - STD_Y_OPENED) / SLIDE_FRAMES;

}  // namespace

ItemCtrl::ItemCtrl(Main& main, GameScene& scene) : Clip("ItemCtrl"), main(main), scene(scene) {
  for (int slot = 0; slot < ITEM_NUM_MAX; ++slot) {
    icons_[slot] = &_in.part("icon" + std::to_string(slot)).add<rt::Bitmap>();
  }
  enter(STAT_CLOSED);
}

void ItemCtrl::_init() {
  for (int slot = 0; slot < ITEM_NUM_MAX; ++slot) {
    rt::Container& frame = *icons_[slot]->parent();
    main.myClickManager->addEventListenerDown(frame, [this, slot] { onSlotPressed(slot); });
    main.myClickManager->setDownMeido(frame, 0);
  }
}

void ItemCtrl::_open() {
  if (!items_.empty() && (stat == STAT_CLOSED || stat == STAT_CLOSING)) enter(STAT_OPENING);
}

void ItemCtrl::_close() {
  if (stat == STAT_OPENING || stat == STAT_OPENED) enter(STAT_CLOSING);
}

void ItemCtrl::play_loop() {
  if (stat != STAT_OPENING && stat != STAT_CLOSING) return;
  const bool opening = stat == STAT_OPENING;
  // Seven frames move the tray and the eighth changes the state, where enter() puts it exactly on
  // its end position, so that rounding in 100 / 7 leaves no offset.
  if (moveCnt_ < SLIDE_FRAMES) {
    ++moveCnt_;
    slideTo(_in.y() + (opening ? -MOVE_TANNI : MOVE_TANNI));
  } else {
    enter(opening ? STAT_OPENED : STAT_CLOSED);
  }
}

void ItemCtrl::enter(Stat next) {
  stat = next;
  moveCnt_ = 0;
  setVisible(stat != STAT_CLOSED);
  // A slide starts from its own end even when it interrupts the other one: a tray reopened halfway
  // through closing starts again from y 100.
  slideTo(stat == STAT_CLOSED || stat == STAT_OPENING ? STD_Y_CLOSED : STD_Y_OPENED);
  if (stat == STAT_OPENED || stat == STAT_CLOSED) {
    for (rt::Bitmap* icon : icons_) icon->setVisible(stat == STAT_OPENED);
  }
}

// The tray is taller than its slide, so it fades over the lower half instead of leaving its rim in view.
void ItemCtrl::slideTo(double y) {
  _in.setY(y);
  // Gives 2 at y 0, 1 at y 50 and 0 at y 100, so the fade runs between 50 and 100.
  _in.setAlpha(2 * (STD_Y_CLOSED - y) / (STD_Y_CLOSED - STD_Y_OPENED));
}

bool ItemCtrl::_add(int itemNo) {
  if (getItemNum() >= ITEM_NUM_MAX) return false;
  items_.push_back(itemNo);
  refresh();
  // The first item opens the bar by itself, because _open() does nothing while the bar is empty.
  if (items_.size() == 1) _open();
  return true;
}

bool ItemCtrl::_del(int itemNo) {
  const auto held = std::ranges::find(items_, itemNo);
  if (held == items_.end()) return false;
  items_.erase(held);
  refresh();
  if (items_.empty()) _close();
  return true;
}

int ItemCtrl::getItemNum(int itemNo) const {
  return static_cast<int>(itemNo < 0 ? std::ssize(items_) : std::ranges::count(items_, itemNo));
}

void ItemCtrl::onSlotPressed(int slot) {
  if (!_isActive() || draggedSlot_ || slot >= getItemNum()) return;
  draggedSlot_ = slot;
  scene.drugItem(items_[slot]);
  refresh();
}

// Redraws every slot after a drag. Items added or removed meanwhile changed the list but not the
// other icons, as refresh() only blanks the dragged slot until the mark is cleared.
void ItemCtrl::_unlock() {
  draggedSlot_.reset();
  refresh();
}

void ItemCtrl::refresh() {
  if (draggedSlot_) {  // the others must not shift under the finger
    icons_[*draggedSlot_]->setBitmapData({});
    return;
  }
  for (int slot = 0; slot < ITEM_NUM_MAX; ++slot) {
    rt::Bitmap& icon = *icons_[slot];
    icon.setBitmapData(slot < getItemNum() ? main.bitmapDataMaster->getItemIcon(items_[slot])
                                           : rt::BitmapData());
    if (!icon.bitmapData()) continue;
    icon.setWidth(ICON_SIZE);
    icon.setHeight(ICON_SIZE);
    icon.center();
  }
}

}  // namespace vorlo
