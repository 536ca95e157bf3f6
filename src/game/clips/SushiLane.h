#pragma once

#include <array>

#include "game/clips/SushiSara.h"
#include "game/my_utils/FrameCounter.h"

namespace vorlo {

/// The sushi bar's conveyor belt, and the pool of plates that ride on it. It moves only when it is stepped.
class SushiLane final : public rt::Clip {
 public:
  explicit SushiLane(const rt::ClipData& data);

  void play_loop();
  /// Reverses the belt. It is made running left.
  void switchLaneMuki();
  /// The first plate of the pool that is inside that sibling's box, or null. The plate stays on the belt.
  SushiSara* getSushiAtArea(const rt::DisplayObject& area) const;

 private:
  enum Muki { LANE_LEFT, LANE_RIGHT };

  static constexpr int LANE_SPEED = 5;
  static constexpr int LANE_SUSHI_MAKE_FRAME = 20;
  static constexpr int SUSHI_SARA_NUM = 10;
  static constexpr int LANE_MC_FRAME_MAX = 15;

  bool runsLeft() const { return laneMuki == LANE_LEFT; }
  void movePlates();
  void startSushiMaker();
  void makeSushi();

  const double LEFT_SET_POSX = part("left_markar").x();
  const double RIGHT_SET_POSX = part("right_markar").x();
  rt::Clip& left_mc = part("left_mc");
  rt::Clip& right_mc = part("right_mc");

  std::array<SushiSara*, SUSHI_SARA_NUM> sushiSaras{};
  FrameCounter sushiMaker;
  Muki laneMuki = LANE_LEFT;
  int laneMcCnt = 1;
};

}  // namespace vorlo
