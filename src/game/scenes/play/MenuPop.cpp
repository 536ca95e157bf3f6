#include "game/scenes/play/MenuPop.h"

#include "game/Main.h"
#include "game/extensions/AdmobAdvert.h"
#include "game/extensions/UMeng.h"
#include "game/lib/SoundMaster.h"
#include "game/scenes/play/GameScene.h"
#include "game/system/MyClickManager.h"

namespace vorlo {

MenuPop::MenuPop(Main& main, GameScene& scene) : TimelinePopUp(main, scene, "MenuPop"), game_(scene) {}

void MenuPop::_init() {
  addCloseButton(part("_in.close_btn"));
  addButton(part("_in.select_btn"), [this] { _select_btn(); });
  addButton(part("_in.retry_btn"), [this] { _retry_btn(); });
  // These two need not wait for the menu to settle.
  main.myClickManager->addEventListener(part("_in.hint_btn"), [this] { _hint_btn(); });
  main.myClickManager->addEventListener(part("_in.share_btn"), [this] { _share_btn(); });

  if (main.osType == Main::OS_TYPE_ANDROID) {
    part("_in.share_btn").hide();
    part("_in.hint_btn").setVisible(AdmobAdvert::hasAd());
  }
}

void MenuPop::_select_btn() {
  main.soundMaster->playSE(SoundMaster::SE_Click);
  game_.toTitleScene();
}

void MenuPop::_retry_btn() {
  main.soundMaster->playSE(SoundMaster::SE_Click);
  game_.showIntersitialOnRetry();
}

void MenuPop::_hint_btn() {
  main.soundMaster->playSE(SoundMaster::SE_Click);
  game_.openHintPop();
}

void MenuPop::_share_btn() {
  main.soundMaster->playSE(SoundMaster::SE_Click);
  UMeng::eventWithLabel("share_count", "menu");
  UMeng::shareImangeText("./shareicon/icon1", "");
}

}  // namespace vorlo
