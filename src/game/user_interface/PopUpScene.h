#pragma once

#include <algorithm>
#include <vector>

#include "game/system/IFScene.h"
#include "game/user_interface/PopUp.h"

namespace vorlo {

/// A scene with a stack of popups, which it tells when they are covered and uncovered.
class PopUpScene : public IFScene {
 public:
  virtual void openPopUp(PopUp& popup);
  void closePopUp(PopUp& popup) { popup._close(); }
  virtual void call_popupOpened(PopUp&) {}
  virtual void call_popupClosed(PopUp& popup);

  bool isAnyPopUpActive() const { return frontmostActive() != nullptr; }
  /// One is still on screen, if only closing.
  bool isAnyPopUpShown() const {
    return std::ranges::any_of(popupVector,
                               [](const PopUp* popup) { return popup->stat != PopUp::STAT_CLOSED; });
  }
  /// No popup later in the stack is active.
  bool isSaizenmenPopup(const PopUp& popup) const;

 protected:
  using IFScene::IFScene;

  /// Makes a popup from `args`, initialises it and puts it in front of everything so far.
  template <class T, class... Args>
  T& addPopUp(Args&&... args) {
    const auto popup = rt::make<T>(std::forward<Args>(args)...);
    adopt(popup);
    return *popup;
  }
  /// For `play_loop`: steps every popup, back to front.
  void stepPopUps();
  /// For `_remove`.
  void removePopUps();

  /// Back to front.
  std::vector<PopUp*> popupVector;

 private:
  void adopt(const std::shared_ptr<PopUp>& popup);
  PopUp* frontmostActive() const;
};

}  // namespace vorlo
