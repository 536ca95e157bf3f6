/*
 * Draws a popup's opening and closing by stepping its clip one frame per play_loop, while PopUp
 * times the phases without fading.
 */
#include "game/user_interface/TimelinePopUp.h"

#include "game/Main.h"

namespace vorlo {
namespace {

// The cast keeps the fraction of a second.
constexpr double seconds(int frames) { return static_cast<double>(frames) / Main::DEFALT_FPS; }

}  // namespace

TimelinePopUp::TimelinePopUp(Main& main, PopUpScene& scene, std::string_view className)
    : PopUp(main, scene, className, seconds(OPEN_FRAME_NUM), seconds(CLOSE_FRAME_NUM), FADE_TYPE_CANCEL) {
  stop();
}

void TimelinePopUp::_open() {
  PopUp::_open();
  frameCnt = OPEN_FRAME_START;
  gotoAndStop(frameCnt);
}

void TimelinePopUp::_close() {
  PopUp::_close();
  frameCnt = CLOSE_FRAME_START;
  gotoAndStop(frameCnt);
}

void TimelinePopUp::play_loop() {
  PopUp::play_loop();
  // Shows the frame chosen last time, so the end frame appears one step after the phase has
  // finished.
  gotoAndStop(frameCnt);
  switch (stat) {
    case STAT_OPENED: frameCnt = OPEN_FRAME_END; break;
    case STAT_CLOSED: frameCnt = CLOSE_FRAME_END; break;
    case STAT_OPENING:
    case STAT_CLOSING: ++frameCnt; break;
  }
}

}  // namespace vorlo
