/*
 * Shows the sound setting on a button and, at a tap, saves the opposite setting and applies it to
 * music and effects.
 */
#include "game/user_interface/SoundButton.h"

#include "game/Main.h"
#include "game/lib/SoundMaster.h"
#include "game/system/MyClickManager.h"

namespace vorlo {
namespace {

void showSetting(const Main& main, rt::Clip& button) {
  button.gotoAndStop(main.soundNGFlg ? "FRAME_OFF" : "FRAME_ON");
}

void switchSound(Main& main) {
  SoundMaster& sounds = *main.soundMaster;
  // Played before the effects are turned off.
  sounds.playSE(SoundMaster::SE_Click);
  main.saveSoundNGFlg(!main.soundNGFlg);
  if (main.soundNGFlg) {
    sounds.volOffBGM();
    sounds.volOffSE();
  } else {
    sounds.volOnBGM();
    sounds.volOnSE();
  }
}

}  // namespace

void setUpSoundButton(Main& main, rt::Clip& button) {
  showSetting(main, button);
  // Holds references, so main and button must outlive the registration.
  main.myClickManager->addEventListener(button, [&main, &button] {
    switchSound(main);
    showSetting(main, button);
  });
}

}  // namespace vorlo
