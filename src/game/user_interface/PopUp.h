#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "runtime/display/Clip.h"

namespace vorlo {

class Main;
class PopUpScene;

/// A dialog. Its scene makes it (`PopUpScene::addPopUp`), steps it every frame, opens it and closes it.
class PopUp : public rt::Clip {
 public:
  enum Stat { STAT_CLOSED, STAT_OPENING, STAT_OPENED, STAT_CLOSING };
  enum FadeType { FADE_TYPE_ALL, FADE_TYPE_OPEN, FADE_TYPE_CLOSE, FADE_TYPE_CANCEL };

  /// Once, before it joins the scene: the place to register buttons.
  virtual void _init() {}
  /// Its scene is being left. Unregisters every touch target inside it.
  virtual void _remove();
  virtual void _open();
  virtual void _close();
  virtual void play_loop();
  /// Opening or open.
  virtual bool _isActive() const { return stat == STAT_OPENING || stat == STAT_OPENED; }
  /// Another popup now covers it.
  virtual void call_toHaimen() {}
  /// It is the frontmost again.
  virtual void toSaizenmen() {}

  bool isOpened() const { return stat == STAT_OPENED; }
  /// Those of one that opens later may wait.
  void listPictures(std::vector<rt::PictureUse>& uses, double scale) const override;

  Stat stat = STAT_CLOSED;
  rt::Signal<Stat> statChanged;

 protected:
  /// Shows the library clip called `className`, and takes that name in its scene.
  PopUp(Main& main, PopUpScene& scene, std::string_view className, double openSec = 1, double closeSec = 1,
        FadeType fadeType = FADE_TYPE_ALL);

  // Both of these end by reporting to the scene, so an override need not.
  virtual void call_opened();
  virtual void call_closed();
  virtual bool reportsToScene() const { return true; }
  /// A closed one opens after the curtain, if at all.
  virtual bool opensLater() const { return stat == STAT_CLOSED; }

  /// Registers a button that acts only while the popup is fully open.
  void addButton(rt::DisplayObject& button, std::function<void()> action);
  /// The same, for one that clicks and asks the scene to close the popup.
  void addCloseButton(rt::DisplayObject& button);

  Main& main;
  PopUpScene& scene;

 private:
  void enter(Stat next);
  bool fadesIn() const { return fadeType_ == FADE_TYPE_ALL || fadeType_ == FADE_TYPE_OPEN; }
  bool fadesOut() const { return fadeType_ == FADE_TYPE_ALL || fadeType_ == FADE_TYPE_CLOSE; }

  double openSec_;
  double closeSec_;
  FadeType fadeType_;
  int fadeCnt_ = 0;
};

}  // namespace vorlo
