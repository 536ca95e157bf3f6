/*
 * Runs a dialog through closed, opening, opened and closing. _open and _close only start a phase;
 * play_loop counts its frames and ends it through call_opened or call_closed, which report to the
 * scene. Buttons go through the shared click manager and have to be unregistered by _remove.
 */
#include "game/user_interface/PopUp.h"

#include "game/Main.h"
#include "game/lib/SoundMaster.h"
#include "game/system/MyClickManager.h"
#include "game/user_interface/PopUpScene.h"
#include "runtime/core/Log.h"

namespace vorlo {
namespace {

/// Far off the screen, where a closed popup stays even if its own timeline shows it.
constexpr double kParkedX = 5000;

}  // namespace

PopUp::PopUp(Main& main, PopUpScene& scene, std::string_view className, double openSec, double closeSec,
             FadeType fadeType)
    : Clip(className), main(main), scene(scene), openSec_(openSec), closeSec_(closeSec), fadeType_(fadeType) {
  setName(std::string(className));
  hide();
  setX(kParkedX);
}

void PopUp::_remove() { main.myClickManager->removeEventListenerAll(*this); }

void PopUp::listPictures(std::vector<rt::PictureUse>& uses, double scale) const {
  const std::size_t first = uses.size();
  Clip::listPictures(uses, scale);
  if (opensLater()) rt::letWait(uses, first);
}

void PopUp::_open() {
  moveTo({0, 0});
  show();
  setAlpha(fadesIn() ? 0 : 1);
  fadeCnt_ = 0;
  enter(STAT_OPENING);
}

void PopUp::call_opened() {
  // The last fade step stays below 1, so full opacity is set here.
  setAlpha(1);
  enter(STAT_OPENED);
  rt::log(name() + " is open");
  if (reportsToScene()) scene.call_popupOpened(*this);
}

void PopUp::_close() {
  setAlpha(1);
  enter(STAT_CLOSING);
}

void PopUp::call_closed() {
  setX(kParkedX);
  hide();
  setAlpha(fadesOut() ? 0 : 1);
  enter(STAT_CLOSED);
  rt::log(name() + " is closed");
  if (reportsToScene()) scene.call_popupClosed(*this);
}

void PopUp::play_loop() {
  if (stat != STAT_OPENING && stat != STAT_CLOSING) return;
  const bool opening = stat == STAT_OPENING;
  const double steps = (opening ? openSec_ : closeSec_) * main.fps;

  // One second at 30 fps makes 30 steps: 29 fade and the 30th finishes. A length of 0 finishes on
  // the first step.
  if (++fadeCnt_ < steps) {
    if (opening && fadesIn()) setAlpha(fadeCnt_ / steps);
    if (!opening && fadesOut()) setAlpha(1 - fadeCnt_ / steps);
    return;
  }
  fadeCnt_ = 0;
  opening ? call_opened() : call_closed();
}

void PopUp::addButton(rt::DisplayObject& button, std::function<void()> action) {
  main.myClickManager->addEventListener(button, [this, action = std::move(action)] {
    // Checked at the tap, not at registration, so a second tap on a close button does nothing
    // while the popup is closing.
    if (isOpened()) action();
  });
}

void PopUp::addCloseButton(rt::DisplayObject& button) {
  addButton(button, [this] {
    main.soundMaster->playSE(SoundMaster::SE_Click);
    scene.closePopUp(*this);
  });
}

void PopUp::enter(Stat next) {
  stat = next;
  // Emitted after stat is stored, so listeners that read it see the new state.
  statChanged.emit(next);
}

}  // namespace vorlo
