#pragma once

#include "runtime/core/Geometry.h"

namespace vorlo {

/// The shuttle's way to and fro over the badminton court. Every hit is harder than the one before.
class ShuttleFlight {
 public:
  /// Starts a flight from the hero's racket or, `reversed`, from his brother's.
  void recieveHane(bool reversed);
  void advance();

  rt::Point position() const { return position_; }
  /// Where it is heading, in degrees clockwise from the right.
  double heading() const;
  bool towardsHero() const { return reverseFlg; }
  /// Frames until it is back at the height it was hit from; negative after that.
  int framesLeft() const { return yosou_recieveCnt - recieveCnt; }
  bool pastHalfway() const { return 2 * recieveCnt > yosou_recieveCnt; }

 private:
  static constexpr int RECIEVE_POWER_START = -15;

  int recievePower = RECIEVE_POWER_START;
  int recieveCnt = 0;
  int yosou_recieveCnt = 0;
  double recieveStartY = 0;
  double defXperFrame = 0;
  bool reverseFlg = false;
  rt::Point position_;
};

}  // namespace vorlo
