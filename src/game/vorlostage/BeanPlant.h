#pragma once

#include "runtime/display/Clip.h"

namespace vorlo {

class SoundMaster;

/// The bean-throwing room's potted plant, with the stack of shelves that carries it and the leak that waters
/// it.
class BeanPlant {
 public:
  static constexpr int TOP_DAN = 4;

  /// Drives the parts `dan1` to `dan4`, `tsubo`, `amatsubu1` and `amatsubu2` of `room`.
  BeanPlant(rt::Clip& room, SoundMaster& soundMaster) : room_(room), soundMaster_(soundMaster) {}

  /// Shelves count from 1, the fixed one at the bottom.
  rt::Clip& dan(int number) const;
  /// Starts that shelf, and those on top of it, sliding left, unless a slide is under way.
  void slide(int number);
  void play_loop();
  /// A drop has landed.
  void checkHitAmatsubuAndTsubo();
  /// Shows one bean fewer. The pot's clip takes taps only while it has a bean to give.
  void harvest();

 private:
  static constexpr int MOVE_DAN_STOP = 0;
  static constexpr int MOVE_DAN_TANNI = 70;  // how much of a shelf must stay on the one beneath
  static constexpr int MOVE_DAN_CNT_MAX = 14;
  static constexpr int MOVE_SPEED = 5;
  static constexpr int TSUBOMAME_MIZU_CNT_MAX = 5;

  bool isUnderLeak() const { return tsubo.x() < amatsubu2.x(); }
  void moveLeakOverPot();

  rt::Clip& room_;
  SoundMaster& soundMaster_;
  rt::Clip& tsubo = room_.part("tsubo");
  rt::Clip& amatsubu1 = room_.part("amatsubu1");
  rt::Clip& amatsubu2 = room_.part("amatsubu2");

  int slidingDan_ = MOVE_DAN_STOP;
  int moveDanCnt = 0;
  int tsuboMameMizuCnt = 0;
  int beansTaken_ = 0;
  bool amatsubu2StartFlg = false;
};

}  // namespace vorlo
