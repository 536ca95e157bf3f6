/*
 * Each button's current frame is the only record of whether it is held: the listeners set it, and
 * play_loop() reads it on every step to steer the scene.
 */
#include "game/scenes/play/Action1Ctrl.h"

#include "game/Main.h"
#include "game/scenes/play/GameScene.h"
#include "game/system/MyClickManager.h"

namespace vorlo {
namespace {

constexpr int FRAME_RELEASED = 1;
constexpr int FRAME_HELD = 2;

}  // namespace

Action1Ctrl::Action1Ctrl(Main& main, GameScene& scene) : Clip("Action1Ctrl"), main(main), scene(scene) {
  hide();
}

void Action1Ctrl::_init() {
  for (rt::Clip* button : {&left_btn, &right_btn}) {
    const auto release = [button] { button->gotoAndStop(FRAME_RELEASED); };
    main.myClickManager->addEventListenerDownUp(
        *button, [button] { button->gotoAndStop(FRAME_HELD); }, release);
    // Sliding off counts as letting go, or the button would go on steering.
    main.myClickManager->addEventListenerOut(*button, release);
  }
}

void Action1Ctrl::play_loop() {
  // With both held, both calls are made, left first.
  if (left_btn.currentFrame() == FRAME_HELD) scene.ctrl_left();
  if (right_btn.currentFrame() == FRAME_HELD) scene.ctrl_right();
}

}  // namespace vorlo
