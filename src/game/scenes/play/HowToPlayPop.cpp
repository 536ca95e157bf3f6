/*
 * Plays the tutorial's timeline once the popup has opened, and again on request. The end buttons
 * are hidden at each replay, so that they do not cover a lesson that is still running.
 */
#include "game/scenes/play/HowToPlayPop.h"

#include "game/Main.h"
#include "game/lib/SoundMaster.h"
#include "game/system/StatusManager.h"
#include "game/user_interface/PopUpScene.h"

namespace vorlo {
namespace {

constexpr int LESSON_START = 2;

}  // namespace

void HowToPlayPop::_init() {
  addButton(close_btn, [this] { finish(); });
  addButton(close_btn2, [this] { finish(); });
  addButton(replay_btn, [this] { replay(); });
  hideEndButtons();
  close_btn2.hide();
}

void HowToPlayPop::call_opened() {
  gotoAndPlay(LESSON_START);
  PopUp::call_opened();
}

// Both close buttons lead here. The seen flag is set on the way out, so a tutorial that was never
// closed does not count as seen.
void HowToPlayPop::finish() {
  main.stm->setHowToPlayFlg(1);
  main.soundMaster->playSE(SoundMaster::SE_Click);
  scene.closePopUp(*this);
  hideEndButtons();
  main.soundMaster->playSE(SoundMaster::SE_Select);
  stop();
}

void HowToPlayPop::replay() {
  gotoAndPlay(LESSON_START);
  hideEndButtons();
  main.soundMaster->playSE(SoundMaster::SE_Click);
  close_btn2.show();
}

void HowToPlayPop::hideEndButtons() {
  close_btn.hide();
  replay_btn.hide();
}

}  // namespace vorlo
