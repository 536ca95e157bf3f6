#include "game/scenes/title/StageButton.h"

#include <array>

#include "game/Main.h"
#include "game/lib/BitmapDataMaster.h"
#include "game/lib/Pro.h"
#include "game/my_utils/MyFuncs.h"
#include "runtime/display/ClipClass.h"
#include "runtime/display/TextField.h"

namespace vorlo {
namespace {

const auto registered = rt::ClipClass::of<StageButton>("StageButton");

constexpr int BUTTON_KAITEN_CNT_MAX = 24;
constexpr std::array SCALEX_ARRAY{1.0, 0.5, 0.2, -0.2, -0.5, -1.0, -0.5, -0.2, 0.2, 0.5};
constexpr double kLockedLightness = -0.5;
/// Cancels that, for the parts of a locked button that must stay easy to read.
constexpr rt::ColorTransform kUndimmed{.multiplier = {2, 2, 2}};
constexpr double kTitleMargin = 5;

}  // namespace

void StageButton::_init(Main& main, int displayNo) {
  displayNo_ = displayNo;
  textField("stageNo_mc._text").setText(std::to_string(displayNo + 1));
  setStageTitle(main.pro->getStageName(displayNo));
  part("icon").add<rt::Bitmap>(main.bitmapDataMaster->getStageIcon(displayNo)).center();
  setColorTransform(MyFuncs::getLightness(kLockedLightness));
  part("lock_mc.lights").setColorTransform(kUndimmed);
  part("stageNo_mc").setColorTransform(kUndimmed);
}

// The plate's cloth is mirrored in the right-hand column, so it always grows along its own x.
void StageButton::setStageTitle(std::string title) {
  rt::TextField& text = textField("stageTitle_mc._text");
  text.setText(std::move(title));
  const double width = text.textWidth() + kTitleMargin;
  part("stageTitle_mc.haikei").setWidth(width);
  part("stageTitle_mc.tail").setX(width);
}

void StageButton::unlock() {
  setColorTransform({});
  part("lock_mc").hide();
  part("stageNo_mc").setColorTransform({});
}

void StageButton::showHiscore(int score) {
  part("haikei").gotoAndStop(2);
  textField("haikei.score_board._text").setText(std::to_string(score));
}

void StageButton::setSelected(bool selected) {
  setScale(1);
  stageTitle_.setVisible(selected);
  waku_.setVisible(selected);
  if (selected) bringToFront();
}

void StageButton::startSpin() {
  buttonKaitenFlg = true;
  buttonKaitenCnt = 0;
  // It takes presses from now on, and a press replaces its dimming.
  part("lock_mc.lights").hide();
  part("stageNo_mc").setColorTransform({});
}

bool StageButton::stepSpin() {
  if (!buttonKaitenFlg) return false;
  if (buttonKaitenCnt < BUTTON_KAITEN_CNT_MAX) {
    setScaleX(SCALEX_ARRAY[++buttonKaitenCnt % SCALEX_ARRAY.size()]);
    return false;
  }
  buttonKaitenFlg = false;
  setScaleX(1);
  unlock();
  return true;
}

}  // namespace vorlo
