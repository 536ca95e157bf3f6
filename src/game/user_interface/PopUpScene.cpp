/*
 * Keeps popups in back-to-front order and tells them when that order covers or uncovers them.
 * Opening notifies at once, but uncovering waits until a closing popup reports that it has closed.
 */
#include "game/user_interface/PopUpScene.h"

#include <algorithm>

#include "game/Main.h"
#include "game/system/MyClickManager.h"

namespace vorlo {

void PopUpScene::openPopUp(PopUp& popup) {
  popup._open();
  // With A, B and C stacked and C active, opening B tells B itself that it is covered.
  if (!isSaizenmenPopup(popup)) return popup.call_toHaimen();
  for (PopUp* other : popupVector) {
    if (other != &popup && other->_isActive()) other->call_toHaimen();
  }
}

void PopUpScene::call_popupClosed(PopUp& popup) {
  if (!isSaizenmenPopup(popup)) return popup.call_toHaimen();
  if (PopUp* uncovered = frontmostActive()) uncovered->toSaizenmen();
}

bool PopUpScene::isSaizenmenPopup(const PopUp& popup) const {
  const auto place = std::ranges::find(popupVector, &popup);
  return std::none_of(place, popupVector.end(),
                      [&](const PopUp* other) { return other != &popup && other->_isActive(); });
}

PopUp* PopUpScene::frontmostActive() const {
  const auto found = std::find_if(popupVector.rbegin(), popupVector.rend(), std::mem_fn(&PopUp::_isActive));
  return found == popupVector.rend() ? nullptr : *found;
}

void PopUpScene::stepPopUps() {
  for (PopUp* popup : popupVector) popup->play_loop();
}

void PopUpScene::removePopUps() {
  const MyClickManager::Batch batch(*main.myClickManager);
  for (PopUp* popup : popupVector) popup->_remove();
}

void PopUpScene::adopt(const std::shared_ptr<PopUp>& popup) {
  popup->_init();
  // Joins the scene only after _init; popupVector then holds a plain pointer that owns nothing.
  addChild(popup);
  popupVector.push_back(popup.get());
}

}  // namespace vorlo
