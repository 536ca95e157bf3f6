/*
 * Fills in the header and moves it by a small state: arriving, still or leaving. _init() must run
 * first, as both slides measure from the resting place it records.
 */
#include "game/scenes/play/GameHeader.h"

#include <cmath>

#include "game/Main.h"
#include "game/lib/Pro.h"
#include "game/lib/SoundMaster.h"
#include "game/scenes/play/GameScene.h"
#include "game/system/MyClickManager.h"
#include "game/user_interface/SoundButton.h"
#include "runtime/display/ClipClass.h"
#include "runtime/display/TextField.h"

namespace vorlo {
namespace {

constexpr double HIDDEN_ABOVE = 200;
constexpr double SLIDE_IN_SHARE = 0.3;
constexpr double SNAP_WITHIN = 5;
constexpr double SLIDE_OUT_STEP = 12;

const auto registered = rt::ClipClass::of<GameHeader>("GameHeader");

}  // namespace

void GameHeader::_init(Main& main, GameScene& scene) {
  // Stage numbers count from 0, so stage 0 is shown as 1.
  textField("stageNo_text").setText(std::to_string(scene.stageNo + 1));
  textField("stageName_text").setText(main.pro->getStageName(scene.stageNo));
  setUpSoundButton(main, part("sound_btn"));
  main.myClickManager->addEventListener(part("menu_btn"), [&main, &scene] {
    main.soundMaster->playSE(SoundMaster::SE_Click);
    scene.openMenuPop();
  });
  // Recorded before the move up, or the header would come to rest off its place.
  restY_ = y();
  moveBy(0, -HIDDEN_ABOVE);
}

void GameHeader::slideIn() {
  if (motion_ != Motion::Arriving) return;
  const double gap = std::trunc(restY_ - y());
  if (std::abs(gap) < SNAP_WITHIN) {
    setY(restY_);
    motion_ = Motion::Still;
  } else {
    // Eases in: a gap of 200 closes by 60, the remaining 140 by 42, until under 5 it snaps.
    moveBy(0, gap * SLIDE_IN_SHARE);
  }
}

void GameHeader::slideOut() {
  if (motion_ != Motion::Leaving) return;
  // Tested before each move, so from rest it takes 17 steps of 12 and stops 204 above.
  if (y() >= restY_ - HIDDEN_ABOVE) {
    moveBy(0, -SLIDE_OUT_STEP);
  } else {
    motion_ = Motion::Still;
  }
}

}  // namespace vorlo
