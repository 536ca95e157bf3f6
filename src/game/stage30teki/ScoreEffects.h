#pragma once

#include <vector>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Clip.h"

namespace vorlo {

/// What the final stage's effects share: made once, started with `_set` where their owner put them, and
/// stepped until their count runs out.
class ScoreEffect : public rt::Clip {
 public:
  static constexpr int STAT_DEACTIVE = 0;
  static constexpr int STAT_ACTIVE = 1;

  void _del();
  bool _isActive() const { return stat == STAT_ACTIVE; }
  int moveCnt() const { return moveCnt_; }

 protected:
  ScoreEffect();
  explicit ScoreEffect(std::string_view libraryName);
  void start();
  /// Whether a step is due: false while inactive, and once the count has reached `lastCnt`, which ends it.
  bool runsOn(int lastCnt);

  int stat = STAT_DEACTIVE;
  int moveCnt_ = 0;
};

/// A glint that rises from where the hero grazed an enemy, and trails behind him.
class KiraEffect : public ScoreEffect {
 public:
  static constexpr int MOVE_CNT_MAX = 48;
  static constexpr int ALPHA_DECLIMENT_CNT = 24;

  explicit KiraEffect(const rt::BitmapData& picture);
  /// `m` is minus the hero's last move.
  void _set(int m);
  void play_loop();

 private:
  rt::Bitmap& bitmap;
  int shSpeedX = 0;
};

/// The points that a passed enemy paid, rising from where it passed.
class PointEffect : public ScoreEffect {
 public:
  static constexpr int MOVE_CNT_MAX = 60;
  static constexpr int SPEED_DECLIMENT_CNT = 30, SPEED_DECLIMENT_CNT2 = 40;
  static constexpr int MOVE_SPEED1 = -8, MOVE_SPEED2 = -2, MOVE_SPEED3 = -1;
  static constexpr int ALPHA_DECLIMENT_CNT = 30;

  PointEffect();
  /// The pictures of +1, +5 and +10, which the stage owns.
  void _init(const std::vector<rt::BitmapData>& pictures);
  void _set(int index);
  void play_loop();

 private:
  const std::vector<rt::BitmapData>* bitmapDataArray = nullptr;
  rt::Bitmap* bitmap = nullptr;
};

/// The bonus for a graze, popping up beside the enemy.
class BonusEffect : public ScoreEffect {
 public:
  static constexpr double SCALE_MIN = 0.5, SCALE_MAX = 1;
  static constexpr int MOVE_CNT_MAX = 60;
  static constexpr int SCALE_INCLIMENT_CNT = 4;
  static constexpr int ALPHA_DECLIMENT_CNT = MOVE_CNT_MAX / 2;

  BonusEffect();
  void _set(int points);
  void play_loop();
  int point() const { return point_; }

 private:
  int point_ = 0;
};

}  // namespace vorlo
