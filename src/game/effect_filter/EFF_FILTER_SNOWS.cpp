/*
 * Lets snow fall from a pool of 100 bitmaps that are made once and reused. The constructor
 * scatters half of them; each play_loop then steps the flakes, starts the fade of those below the
 * lower limit and at times brings an idle one in at the top. A flake goes from idle to active to
 * fading and back to idle, and only idle ones are picked.
 */
#include "game/effect_filter/EFF_FILTER_SNOWS.h"

#include <algorithm>

#include "game/common/MyUtil.h"
#include "runtime/display/Bitmap.h"

namespace vorlo {
namespace {

constexpr int SNOWS_NUM = 100;
constexpr int LEFT_X = -120, RIGHT_X = 760;
constexpr int INIT_SNOWS_Y_TOP = -100, INIT_SNOWS_Y_BOTTOM = 600;
constexpr int SNOWS_DELETE_Y = 800;
constexpr int SNOW_SPEED = 3;
constexpr int SNOW_CREATE_COUNT_MAX = 2;

}  // namespace

class BULLET_SNOW final : public rt::Bitmap, public IFBullet {
 public:
  explicit BULLET_SNOW(rt::BitmapData picture) : Bitmap(std::move(picture)) { _del_complete(); }

  void _set() override {
    stat = STAT_ACTIVE;
    delCnt = 0;
    setAlpha(1);
    show();
  }
  void _del() override { stat = STAT_DEL; }
  void play_loop() override {
    if (stat != STAT_DEL) return;
    // Alpha reaches 0 on the fourth call, but the flake stays out of the pool until the 25th, when
    // delCnt is 24.
    if (delCnt++ == DEL_CNT_MAX) return _del_complete();
    setAlpha(std::max(alpha() - 0.3, 0.0));
  }
  bool _isActive() const override { return stat == STAT_ACTIVE; }
  bool _isNotDeactive() const { return stat != STAT_DEACTIVE; }

 private:
  static constexpr int DEL_CNT_MAX = 24;

  void _del_complete() {
    stat = STAT_DEACTIVE;
    hide();
  }

  enum { STAT_DEACTIVE, STAT_ACTIVE, STAT_DEL } stat = STAT_DEACTIVE;
  int delCnt = 0;
};

EFF_FILTER_SNOWS::EFF_FILTER_SNOWS() {
  setTouches(false);
  const auto picture = rt::BitmapData::fromLibrary("IMG_SnowBall");
  for (int i = 0; i < SNOWS_NUM; ++i) {
    BULLET_SNOW& snow = *snows.emplace_back(&add<BULLET_SNOW>(picture));
    if (i >= SNOWS_NUM / 2) continue;
    snow._set();
    snow.setX(MyUtil::xGetRandom(LEFT_X, RIGHT_X));
    snow.setY(MyUtil::xGetRandom(INIT_SNOWS_Y_TOP, INIT_SNOWS_Y_BOTTOM));
  }
}

void EFF_FILTER_SNOWS::play_loop() {
  for (BULLET_SNOW* snow : snows) {
    snow->play_loop();
    if (snow->_isActive() && snow->y() > SNOWS_DELETE_Y) snow->_del();
    if (snow->_isNotDeactive()) snow->moveBy(0, SNOW_SPEED);
  }

  // The counter passes 0 and 1 and acts on 2, so a flake is due on every third step.
  if (snowCreateCounter++ < SNOW_CREATE_COUNT_MAX) return;
  snowCreateCounter = 0;
  const auto idle = std::ranges::find_if_not(snows, &BULLET_SNOW::_isNotDeactive);
  // A flake is busy for about 327 steps, so one every third step would need some 109 of them. When
  // all 100 are busy, this turn is skipped.
  if (idle == snows.end()) return;
  (*idle)->_set();
  (*idle)->setX(MyUtil::xGetRandom(LEFT_X, RIGHT_X));
  (*idle)->setY(INIT_SNOWS_Y_TOP);
}

void EFF_FILTER_SNOWS::_remove() {
  // These are bare pointers to the children, so they must not outlive them; a later play_loop then
  // finds nothing to step.
  snows.clear();
  removeChildren();
}

}  // namespace vorlo
