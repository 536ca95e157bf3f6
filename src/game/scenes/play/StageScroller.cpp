/*
 * Turns a screen number into a target x and eases the stage towards it. A turn or move only sets
 * the target and hides the arrows; repeated calls of step then move the stage, and on arrival
 * bring back the arrows that canTurn allows.
 */
#include "game/scenes/play/StageScroller.h"

#include <algorithm>
#include <cmath>

#include "game/Main.h"

namespace vorlo {
namespace {

constexpr int SCREEN = Main::stageWidth;
/// What the display area must have to spare beyond a screen for that screen to count.
constexpr double RANGE_MARGIN = 100;
/// The outermost screens stop this far inside the area, which is what the widest display shows of it.
constexpr double END_MARGIN = -Main::STDX_MAX;
constexpr double SNAP_WITHIN = 5;

}  // namespace

// Say a screen is 640 wide and the area runs from -700 to 1400: the first screen is ceil(-600 /
// 640) = 0 and the last is floor(660 / 640) = 1.
StageScroller::StageScroller(rt::DisplayObject& stage, const rt::Rect& displayArea,
                             rt::DisplayObject& leftArrow, rt::DisplayObject& rightArrow)
    : stage_(stage),
      leftArrow_(leftArrow),
      rightArrow_(rightArrow),
      area_(displayArea),
      STAGEMOVE_NO_MIN(static_cast<int>(std::ceil((area_.left() + RANGE_MARGIN) / SCREEN))),
      STAGEMOVE_NO_MAX(static_cast<int>(std::floor((area_.right() - RANGE_MARGIN - SCREEN) / SCREEN))) {
  updateArrows();
}

void StageScroller::turn(int direction) {
  if (canTurn(direction)) moveTo(stageMoveNo + direction);
}

void StageScroller::moveTo(int screen) {
  // In an area too small for one screen the minimum exceeds the maximum, and no current screen
  // passes this test. That keeps such bounds from std::clamp, which does not allow them.
  if (stageMoveNo < STAGEMOVE_NO_MIN || stageMoveNo > STAGEMOVE_NO_MAX) return;
  stageMoveNo = std::clamp(screen, STAGEMOVE_NO_MIN, STAGEMOVE_NO_MAX);
  double windowLeft = SCREEN * stageMoveNo;
  if (stageMoveNo == STAGEMOVE_NO_MIN) {
    windowLeft = area_.left() + END_MARGIN;
  } else if (stageMoveNo == STAGEMOVE_NO_MAX) {
    windowLeft = area_.right() - END_MARGIN - SCREEN;
  }
  targetX_ = static_cast<int>(-windowLeft);
  leftArrow_.hide();
  rightArrow_.hide();
}

void StageScroller::setLocked(bool locked) {
  locked_ = locked;
  updateArrows();
}

void StageScroller::step() {
  // A gap of 300 closes by 100, then by about 67. The final jump lands on the target itself,
  // because isMoving compares for equality.
  const double gap = targetX_ - stage_.x();
  if (std::abs(std::trunc(gap)) > SNAP_WITHIN) {
    stage_.moveBy(gap / 3, 0);
  } else {
    stage_.setX(targetX_);
    updateArrows();
  }
}

bool StageScroller::isMoving() const { return stage_.x() != targetX_; }

bool StageScroller::canTurn(int direction) const {
  return !locked_ && (direction < 0 ? stageMoveNo > STAGEMOVE_NO_MIN : stageMoveNo < STAGEMOVE_NO_MAX);
}

void StageScroller::updateArrows() {
  leftArrow_.setVisible(canTurn(-1));
  rightArrow_.setVisible(canTurn(+1));
}

}  // namespace vorlo
