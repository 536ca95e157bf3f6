/*
 * Slides shelves left with the pot riding on the top one, and lets drops grow the plant once the
 * pot is left of the second leak. slide only picks the shelf; play_loop moves it.
 */
#include "game/vorlostage/BeanPlant.h"

#include <string>

#include "game/lib/SoundMaster.h"
#include "game/vorlostage/Acting.h"

namespace vorlo {

rt::Clip& BeanPlant::dan(int number) const { return room_.part("dan" + std::to_string(number)); }

void BeanPlant::slide(int number) {
  if (slidingDan_ != MOVE_DAN_STOP) return;
  slidingDan_ = number;
  moveDanCnt = 0;
}

void BeanPlant::play_loop() {
  if (slidingDan_ == MOVE_DAN_STOP) return;
  const rt::Clip& shelf = dan(slidingDan_);
  const int x = static_cast<int>(shelf.x());
  // Needs a shelf beneath, so sliding starts at number 2. With that one at 300 and a width of 200,
  // the limit is 170, and the shelf stops at 175.
  const int limit =
      static_cast<int>(dan(slidingDan_ - 1).x()) - static_cast<int>(shelf.width()) + MOVE_DAN_TANNI;

  // Only a full slide of 14 moves, 70 pixels, can bring on the second leak.
  if (x > limit && moveDanCnt == MOVE_DAN_CNT_MAX) {
    slidingDan_ = MOVE_DAN_STOP;
    if (!amatsubu2StartFlg && isUnderLeak()) moveLeakOverPot();
  } else if (x - MOVE_SPEED <= limit) {
    slidingDan_ = MOVE_DAN_STOP;
  } else {
    for (int number = slidingDan_; number <= TOP_DAN; ++number) dan(number).moveBy(-MOVE_SPEED, 0);
    tsubo.setX(dan(TOP_DAN).x());
    ++moveDanCnt;
  }
}

void BeanPlant::moveLeakOverPot() {
  amatsubu2StartFlg = true;
  amatsubu1.gotoAndStop(1);
  amatsubu1.hide();
  animate(amatsubu2);
}

void BeanPlant::checkHitAmatsubuAndTsubo() {
  if (tsuboMameMizuCnt == TSUBOMAME_MIZU_CNT_MAX || !isUnderLeak()) return;
  tsubo.gotoAndPlay("FRAME_GROWING" + std::to_string(++tsuboMameMizuCnt));
  soundMaster_.playSE(SoundMaster::SE_Up);
}

void BeanPlant::harvest() { tsubo.gotoAndStop("FRAME_MAME_GET" + std::to_string(++beansTaken_)); }

}  // namespace vorlo
