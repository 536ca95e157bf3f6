#pragma once

#include "runtime/core/Geometry.h"

namespace rt {
class DisplayObject;
}

namespace vorlo {

/// Slides a stage from screen to screen and shows the arrows that lead somewhere. Screen 0 is the stage at
/// x = 0; negative screens lie to its left.
class StageScroller {
 public:
  StageScroller(rt::DisplayObject& stage, const rt::Rect& displayArea, rt::DisplayObject& leftArrow,
                rt::DisplayObject& rightArrow);

  /// The player's arrows: -1 is left, +1 right.
  void turn(int direction);
  /// The stage's own way, which no lock stops. A screen that does not exist means the nearest that does.
  void moveTo(int screen);
  void setLocked(bool locked);
  void step();

  int screen() const { return stageMoveNo; }
  bool isMoving() const;

 private:
  bool canTurn(int direction) const;
  void updateArrows();

  rt::DisplayObject& stage_;
  rt::DisplayObject& leftArrow_;
  rt::DisplayObject& rightArrow_;
  const rt::Rect area_;
  const int STAGEMOVE_NO_MIN;
  const int STAGEMOVE_NO_MAX;
  int stageMoveNo = 0;
  int targetX_ = 0;
  bool locked_ = false;
};

}  // namespace vorlo
