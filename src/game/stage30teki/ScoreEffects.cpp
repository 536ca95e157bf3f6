/*
 * Steps the sparkle, points and bonus effects through their moves and fades. _set dresses the
 * effect and calls start, which resets the count and alpha and shows it. Each play_loop then asks
 * runsOn first, and the call that finds the count used up hides the effect until the next _set.
 */
#include "game/stage30teki/ScoreEffects.h"

#include "game/common/MyUtil.h"
#include "runtime/display/TextField.h"

namespace vorlo {

// Touches pass through them.
ScoreEffect::ScoreEffect() {
  hide();
  setTouches(false);
}

ScoreEffect::ScoreEffect(std::string_view libraryName) : Clip(libraryName) {
  hide();
  setTouches(false);
}

void ScoreEffect::start() {
  moveCnt_ = 0;
  setAlpha(1);
  stat = STAT_ACTIVE;
  show();
}

void ScoreEffect::_del() {
  stat = STAT_DEACTIVE;
  hide();
}

// For a limit of 48, 48 calls return true as the caller counts up, and the next one hides the
// effect.
bool ScoreEffect::runsOn(int lastCnt) {
  if (!_isActive()) return false;
  if (moveCnt_ < lastCnt) return true;
  _del();
  moveCnt_ = 0;
  return false;
}

// ---- Sparkle ----

KiraEffect::KiraEffect(const rt::BitmapData& picture) : bitmap(add<rt::Bitmap>(picture)) {}

void KiraEffect::_set(int m) {
  // A draw of 6 gives 0.4; the range is a third to two thirds of the picture's size.
  const double scale = 0.1 * MyUtil::xGetRandom(5, 10) * 2 / 3;
  bitmap.setScale(scale);
  bitmap.moveTo({-bitmap.bitmapData().width() * scale / 2, -bitmap.bitmapData().height() * scale / 2});
  start();
  shSpeedX = m;
}

void KiraEffect::play_loop() {
  if (!runsOn(MOVE_CNT_MAX)) return;
  ++moveCnt_;
  double dx = MyUtil::xGetRandom(-1, 1);
  if (shSpeedX > 0) dx += MyUtil::xGetRandom(0, 3);
  if (shSpeedX < 0) dx += MyUtil::xGetRandom(-3, 0);
  moveBy(dx, -2);
  if (moveCnt_ >= ALPHA_DECLIMENT_CNT) {
    // The rise gathers speed during the fade: at count 30 it is 2 plus 6.
    moveBy(0, -(moveCnt_ - ALPHA_DECLIMENT_CNT));
    setAlpha(alpha() - 1.0 / ALPHA_DECLIMENT_CNT);
  }
}

// ---- Pass points ----

PointEffect::PointEffect() = default;

void PointEffect::_init(const std::vector<rt::BitmapData>& pictures) { bitmapDataArray = &pictures; }

void PointEffect::_set(int index) {
  if (!bitmapDataArray || index < 0 || index >= std::ssize(*bitmapDataArray)) return;
  const rt::BitmapData& picture = (*bitmapDataArray)[index];
  if (!bitmap) bitmap = &add<rt::Bitmap>();
  bitmap->setBitmapData(picture);
  bitmap->center();
  start();
}

void PointEffect::play_loop() {
  if (!runsOn(MOVE_CNT_MAX)) return;
  ++moveCnt_;
  if (moveCnt_ >= ALPHA_DECLIMENT_CNT) setAlpha(alpha() - 1.0 / ALPHA_DECLIMENT_CNT);
  // Counts 1 to 29 move it by 8 each, 30 to 39 by 2 and 40 to 60 by 1, which makes 273 upward in
  // all.
  moveBy(0, moveCnt_ < SPEED_DECLIMENT_CNT    ? MOVE_SPEED1
            : moveCnt_ < SPEED_DECLIMENT_CNT2 ? MOVE_SPEED2
                                              : MOVE_SPEED3);
}

// ---- Bonus ----

BonusEffect::BonusEffect() : ScoreEffect("BonusEffect") {}

void BonusEffect::_set(int points) {
  point_ = points;
  if (points < 0) return;
  textField("_text").setText("+" + std::to_string(points));
  moveCnt_ = 0;
  setScale(SCALE_MIN);
  start();
}

void BonusEffect::play_loop() {
  if (!runsOn(MOVE_CNT_MAX)) return;
  if (moveCnt_ < SCALE_INCLIMENT_CNT) {
    // Grows by 0.125 a step, so four steps take it from 0.5 to 1.
    setScale(scaleX() + (SCALE_MAX - SCALE_MIN) / SCALE_INCLIMENT_CNT);
  } else if (moveCnt_ == SCALE_INCLIMENT_CNT) {
    setScale(SCALE_MAX);
  }
  if (moveCnt_ >= ALPHA_DECLIMENT_CNT) setAlpha(alpha() - 1.0 / ALPHA_DECLIMENT_CNT);
  ++moveCnt_;
}

}  // namespace vorlo
