/*
 * Steps a clip with its own timer until the last frame or a cancel, then takes it off the screen
 * and reports which it was. Both ways out go through `end`.
 */
#include "platform/services/StandInVideo.h"

#include "runtime/Runtime.h"
#include "runtime/display/TextField.h"

namespace platform {
namespace {

constexpr int kFramesPerSecond = 24;

}  // namespace

StandInVideo::StandInVideo(std::function<void(bool)> onEnd) : Clip("StandInVideo"), onEnd_(std::move(onEnd)) {
  rt::Clip& cancel = part("cancel_btn");
  const auto setPressed = [this, &cancel](bool down) {
    cancelPressed_ = down;
    cancel.setColorTransform(rt::ColorTransform::tint(0, down ? 0.3f : 0));
  };
  subscriptions_.push_back(cancel.pressed.listen([setPressed](const auto&) { setPressed(true); }));
  subscriptions_.push_back(cancel.rolledOut.listen([setPressed](const auto&) { setPressed(false); }));
  subscriptions_.push_back(cancel.released.listen([this](const auto&) {
    // Counts only when the press began on the button and the pointer has not rolled out since.
    if (cancelPressed_) end(false);
  }));
  subscriptions_.push_back(
      rt::Runtime::current().timers().every(1000 / kFramesPerSecond, [this] { step(); }));
}

void StandInVideo::step() {
  if (currentFrame() == totalFrames()) return end(true);
  advanceTree();
  // With 48 frames left this shows 3, with 47 it shows 2, and during the last second it stays at
  // 1.
  textField("countdown").setText(std::to_string((totalFrames() - currentFrame()) / kFramesPerSecond + 1));
}

void StandInVideo::end(bool watched) {
  // Drops the timer and the button's listeners first, so that neither can end the video a second
  // time.
  subscriptions_.clear();
  removeFromParent();
  onEnd_(watched);
}

}  // namespace platform
