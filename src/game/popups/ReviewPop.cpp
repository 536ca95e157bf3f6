#include "game/popups/ReviewPop.h"

#include "game/Main.h"
#include "game/common/MyUtil.h"
#include "game/system/StatusManager.h"
#include "game/user_interface/PopUpScene.h"

namespace vorlo {

ReviewPop::ReviewPop(Main& main, PopUpScene& scene, std::function<void()> openAnkeEndPop)
    : TimelinePopUp(main, scene, "ReviewPop"), openAnkeEndPop_(std::move(openAnkeEndPop)) {}

void ReviewPop::_init() {
  addButton(part("_in.review_btn"), [this] { review(); });
  addButton(part("_in.close_btn"), [this] { decline(); });
}

void ReviewPop::review() {
  MyUtil::webOpen(main.settings.storePage);
  main.stm->setReviewDoneFlg(1);
  if (main.stm->reviewYudoStat() == 0) main.stm->setReviewYudoStat(1);  // the questionnaire is done with
  scene.closePopUp(*this);
  openAnkeEndPop_();
}

void ReviewPop::decline() {
  // The prompt moves on to its next count of clears, or it would come up after every one.
  const int promptsSoFar = main.stm->reviewYudoStat();
  main.stm->setReviewYudoStat(promptsSoFar + 1);
  thankWhenClosed_ = promptsSoFar == 0;
  scene.closePopUp(*this);
}

void ReviewPop::call_closed() {
  TimelinePopUp::call_closed();
  if (std::exchange(thankWhenClosed_, false)) openAnkeEndPop_();
}

}  // namespace vorlo
