/*
 * Pays for a hint with a free tip or, when none is left, with a rewarded video, and keeps the
 * displayed tip count up to date. Callers pass the unlocking as a function, which runs at once for
 * a tip and after the video otherwise. setNotices() must have run first, since the help button and
 * the failure path dereference the pointers it stores.
 */
#include "game/scenes/play/HintOfferPop.h"

#include "game/Main.h"
#include "game/lib/SoundMaster.h"
#include "game/lib/VideoRewardsPlus.h"
#include "game/system/AdManager.h"
#include "game/user_interface/PopUpScene.h"
#include "runtime/display/TextField.h"

namespace vorlo {

void HintOfferPop::setNotices(PopUp& videoFailed, PopUp& videoHelp) {
  videoFailed_ = &videoFailed;
  videoHelp_ = &videoHelp;
}

void HintOfferPop::_init() {
  addCloseButton(part("_in.close_btn"));
  addButton(part("adMovieHelp_btn"), [this] {
    main.soundMaster->playSE(SoundMaster::SE_Click);
    scene.openPopUp(*videoHelp_);
  });
  part("adMovieHelp_btn").hide();

  const bool showsTips = main.adManager->isShowDouyinDuihuanBtn();
  part("_in.douyin_free_tips").setVisible(showsTips);
  part("_in.last_free_tips_sys").setVisible(showsTips);
}

void HintOfferPop::_open() {
  TimelinePopUp::_open();
  _reload();
}

void HintOfferPop::call_opened() {
  TimelinePopUp::call_opened();
  part("adMovieHelp_btn").setVisible(main.osType == Main::OS_TYPE_ANDROID);
}

void HintOfferPop::_close() {
  TimelinePopUp::_close();
  part("adMovieHelp_btn").hide();
}

void HintOfferPop::_reload() {
  textField("_in.last_free_tips_sys.last_free_times")
      .setText(std::to_string(main.adManager->freeCanTipsCount));
}

void HintOfferPop::unlockByTipOrVideo(std::function<void()> unlock) {
  if (main.adManager->freeCanTipsCount > 0) {
    unlock();  // first, so that a crash in between costs the player nothing
    main.adManager->spendFreeTip();
    // The qualified call skips an override's redraw of its hints and rewrites the count alone, now
    // that the tip is spent.
    HintOfferPop::_reload();
    return;
  }
  const auto onViewed = [unlock = std::move(unlock)](bool rewarded) {
    if (rewarded) unlock();
  };
  if (main.adManager->isVideoReady() && main.videoRewards->playAd(lifetime(), onViewed)) return;
  if (_isActive()) scene.closePopUp(*this);
  scene.openPopUp(*videoFailed_);
}

}  // namespace vorlo
