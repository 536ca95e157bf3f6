/*
 * Connects the pause menu's buttons to the scene and to sharing, and lays out those that the
 * platform offers. Visibility is settled in _init() before centreButtons() runs, because that
 * leaves out hidden buttons; one hidden later would leave a gap. Each handler plays the click
 * sound before it acts.
 */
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

  // Only iOS has a way to share.
  if (main.osType != Main::OS_TYPE_IOS) part("_in.share_btn").hide();
  if (main.osType == Main::OS_TYPE_ANDROID) part("_in.hint_btn").setVisible(AdmobAdvert::hasAd());
  centreButtons();
}

// The buttons that are left keep their spacing, in the middle of the room that all of them would take.
void MenuPop::centreButtons() {
  std::vector<rt::DisplayObject*> buttons;
  for (const char* name : {"_in.retry_btn", "_in.select_btn", "_in.hint_btn", "_in.share_btn"})
    buttons.push_back(&part(name));
  // Read before the hidden buttons are dropped, as the spacing comes from the first two of the
  // full set and is taken to hold for all four.
  const double top = buttons.front()->y(), step = buttons[1]->y() - top;
  std::erase_if(buttons, [](const rt::DisplayObject* button) { return !button->visible(); });
  // With top 100, step 80 and three buttons left, first is 100 + 80 * 1 / 2 = 140. They stand at
  // 140, 220 and 300, around the same middle as four from 100 to 340.
  const double first = top + step * static_cast<double>(4 - buttons.size()) / 2;
  for (std::size_t i = 0; i < buttons.size(); ++i) buttons[i]->setY(first + step * static_cast<double>(i));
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
