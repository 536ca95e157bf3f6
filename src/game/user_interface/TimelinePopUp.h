#pragma once

#include "game/user_interface/PopUp.h"

namespace vorlo {

/// A popup whose own clip draws its opening (frames 2 to 15) and its closing (16 to 22).
class TimelinePopUp : public PopUp {
 public:
  static constexpr int OPEN_FRAME_START = 2;
  static constexpr int OPEN_FRAME_END = 15;
  static constexpr int OPEN_FRAME_NUM = OPEN_FRAME_END - OPEN_FRAME_START;
  static constexpr int CLOSE_FRAME_START = 16;
  static constexpr int CLOSE_FRAME_END = 22;
  static constexpr int CLOSE_FRAME_NUM = CLOSE_FRAME_END - CLOSE_FRAME_START;

  void _open() override;
  void _close() override;
  void play_loop() override;

 protected:
  TimelinePopUp(Main& main, PopUpScene& scene, std::string_view className);

  /// The frame that the next step shows.
  int frameCnt = 1;
};

}  // namespace vorlo
