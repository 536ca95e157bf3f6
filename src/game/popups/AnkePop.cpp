/*
 * Three buttons feed takeAnswer(), which stores the answer, picks the popup to follow and starts
 * the closing. call_closed() then opens that popup.
 */
#include "game/popups/AnkePop.h"

#include "game/Main.h"
#include "game/system/StatusManager.h"
#include "game/user_interface/PopUpScene.h"
#include "runtime/Records.h"

namespace vorlo {

AnkePop::AnkePop(Main& main, PopUpScene& scene, std::function<void()> openAnkeEndPop,
                 std::function<void()> openReviewPop)
    : TimelinePopUp(main, scene, "AnkePop"),
      openAnkeEndPop_(std::move(openAnkeEndPop)),
      openReviewPop_(std::move(openReviewPop)) {}

void AnkePop::_init() {
  addButton(part("_in.btn1"), [this] { takeAnswer(StatusManager::ANKE_RESULT_BAD); });
  addButton(part("_in.btn2"), [this] { takeAnswer(StatusManager::ANKE_RESULT_NOTGOOD); });
  addButton(part("_in.btn3"), [this] { takeAnswer(StatusManager::ANKE_RESULT_GOOD); });
}

void AnkePop::takeAnswer(int result) {
  StatusManager& stm = *main.stm;
  const bool good = result == StatusManager::ANKE_RESULT_GOOD;
  // A good answer leaves the state at 0, and ReviewPop raises it on either of its buttons.
  if (!good && stm.reviewYudoStat() == 0) stm.setReviewYudoStat(1);
  stm.setAnkeResult(result);
  // Set before the closing starts, because call_closed() takes it from here.
  next_ = good ? openReviewPop_ : openAnkeEndPop_;
  scene.closePopUp(*this);

  rt::Record record("tamsel_anke");
  record.set("anke", 1);
  record.flush();
}

void AnkePop::call_closed() {
  TimelinePopUp::call_closed();
  // Emptied before the call, so a later closing without an answer opens nothing.
  if (const auto next = std::exchange(next_, {})) next();
}

}  // namespace vorlo
