/*
 * Wires the header's buttons to the title scene and decides which of them show. _init adds the
 * listeners and ends in _reload, which the scene calls again from _fukki without adding them
 * twice. The guide balloon is prepared hidden and appears only when the scene calls showGuide.
 */
#include "game/scenes/title/TitleHeader.h"

#include "game/Main.h"
#include "game/common/MyUtil.h"
#include "game/extensions/UMeng.h"
#include "game/lib/SoundMaster.h"
#include "game/scenes/title/TitleScene.h"
#include "game/system/AdManager.h"
#include "game/system/MyClickManager.h"
#include "game/system/StatusManager.h"
#include "game/user_interface/SoundButton.h"
#include "runtime/Records.h"
#include "runtime/display/ClipClass.h"

namespace vorlo {
namespace {

const auto registered = rt::ClipClass::of<TitleHeader>("TitleHeader");

// The redeem button takes the records button's place until there is one.
constexpr double kRedeemBesideRecordsX = 340;
constexpr double kRedeemAloneX = 435;

void followUs(Main& main, TitleScene& scene) {
  main.soundMaster->playSE(SoundMaster::SE_Click);
  scene.openFollowMePop();
  rt::Record record("tamsel_follow");
  // showFollowUs in TitleScene looks for this entry and stops offering the popup by itself once it
  // is there.
  record.set("follow", 1);
  record.flush();
}

void showMoreGames(Main& main) {
  UMeng::eventWithLabel("gmgclick", "");
  MyUtil::webOpen(main.settings.publisherPage);
  main.adManager->saveTips();
}

}  // namespace

void TitleHeader::_init(Main& main, TitleScene& scene) {
  // Shared by the records button and the balloon's ok button, so both wait while new stamps or
  // openings are shown.
  const auto _data_btn = [&main, &scene] {
    if (scene.isShowingProgress()) return;
    main.soundMaster->playSE(SoundMaster::SE_Select);
    scene.toDataScene();
  };
  MyClickManager& clicks = *main.myClickManager;
  setUpSoundButton(main, part("sound_btn"));
  clicks.addEventListener(data_btn, _data_btn);
  clicks.addEventListener(data_fkds.part("ok_btn"), _data_btn);
  clicks.addEventListener(active_btn, [&scene] { scene.openDouyinActivePop(); });
  // These two are hidden in this edition.
  clicks.addEventListener(part("follow_me"), [&main, &scene] { followUs(main, scene); });
  clicks.addEventListener(part("moregames_btn"), [&main] { showMoreGames(main); });
  _reload(main);
}

void TitleHeader::_reload(Main& main) {
  const bool hasRecords = main.stm->isReleasedDataScene();
  data_btn.setVisible(hasRecords);
  active_btn.setVisible(main.adManager->isShowDouyinDuihuanBtn());
  active_btn.setX(hasRecords ? kRedeemBesideRecordsX : kRedeemAloneX);
  data_fkds.hide();
  show_data_fkds = hasRecords && main.stm->dataSceneInitFlg() <= 0;
  // The balloon starts playing while hidden, so showGuide only has to make it visible.
  if (show_data_fkds) data_fkds.gotoAndPlay(2);
}

}  // namespace vorlo
