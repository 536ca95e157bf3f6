/*
 * Sends a typed code to the award service and tells the outcome in a message box. redeem() sets
 * the listeners, tidies the code, sends it and puts up a waiting layer with a time limit. Success,
 * failure and the time limit all end in finishWaiting(), which takes the layer down.
 */
#include "game/popups/DouyinActivePop.h"

#include "game/Main.h"
#include "game/extensions/Award.h"
#include "game/extensions/AwardAnswer.h"
#include "game/system/AdManager.h"
#include "game/system/MyClickManager.h"
#include "runtime/Runtime.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"

namespace vorlo {
namespace {

constexpr rt::Millis kAnswerLimit = 30'000;
constexpr rt::Rect kInputBox{-200, -36, 400, 72};
// The space may be typed, but redeem() strips it before sending.
constexpr char kCodeCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789abcdefghijklmnopqrstuvwxyz";

}  // namespace

DouyinActivePop::DouyinActivePop(Main& main, PopUpScene& scene, ShowMessage openAnkeEndPop)
    : NoticePopUp(main, scene, "DouyinActivePop"), openAnkeEndPop_(std::move(openAnkeEndPop)) {
  duihuan_text.makeEditable(kInputBox, kCodeCharacters);
}

void DouyinActivePop::_init() {
  NoticePopUp::_init();
  main.myClickManager->addEventListener(part("_in.duihuan_btn"), [this] { redeem(); });
}

void DouyinActivePop::_remove() {
  NoticePopUp::_remove();
  // Otherwise the time limit could still call finishWaiting() on a popup that has been removed.
  DeleteLoadingTimer.cancel();
}

void DouyinActivePop::_open() {
  NoticePopUp::_open();
  duihuan_text.setText("");
}

void DouyinActivePop::redeem() {
  // The code is spent once the service has it, so its tips are stored even if the title has gone by then.
  const auto report = lifetime().guard([this](const auto& message) { finishWaiting(message); });
  Award& award = Award::getInstance();
  award.setGetAwardFailListener([report](const std::string& json) { report(readAwardFailure(json)); });
  award.setgetAwardSuccessListener([report](const std::string& json) {
    const AwardGrant grant = readAwardSuccess(json);
    // Goes through the singleton and captures no `this`, because this listener may run after the
    // popup has gone.
    if (grant.hit > 0) Main::getInstance().adManager->setFreeTips(grant.hit);
    report(grant.description);
  });

  std::string code = duihuan_text.text();
  // Drops them wherever they stand, so "AB 12" is sent as "AB12".
  std::erase_if(code, [](char c) { return c == ' ' || c == '\r'; });
  // Leaves before the waiting layer goes up, so there is no wait to end.
  if (code.empty()) return openAnkeEndPop_("兑换码不能为空");
  award.getAward(code, main.settings.campaignAppID);
  showMaskLoading();
}

void DouyinActivePop::showMaskLoading() {
  // Built at the first redeem, then only shown and hidden.
  if (!wait_) {
    wait_ = &add<rt::Clip>();
    const rt::Rect screen{0, 0, 1.0 * main.displayWidth, 1.0 * main.displaynHeight};
    wait_->addNamed<rt::Shape>("Mask", screen, 0x808080).setAlpha(0.1);
    wait_->addNamed<rt::Clip>("My_mc", "redeem_spinner")
        .moveTo({Main::stageWidth / 2, Main::stageHeight / 2});
  }
  wait_->show();
  auto& runtime = rt::Runtime::current();
  runtime.setFocus(nullptr);
  DeleteLoadingTimer = runtime.timers().after(kAnswerLimit, [this] { finishWaiting("检查网络连接"); });
}

void DouyinActivePop::finishWaiting(const std::optional<std::string>& message) {
  if (wait_) wait_->hide();
  DeleteLoadingTimer.cancel();
  // Without a message the wait ends silently.
  if (message) openAnkeEndPop_(*message);
}

}  // namespace vorlo
