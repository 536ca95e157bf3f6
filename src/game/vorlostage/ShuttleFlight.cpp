/*
 * Turns each hit into a power, a flight time and a sideways speed, which `advance` and `heading`
 * read frame by frame, so `recieveHane` has to come first.
 */
#include "game/vorlostage/ShuttleFlight.h"

#include <cmath>
#include <numbers>

namespace vorlo {
namespace {

constexpr rt::Point HANE_RECIEVE_SH{180, 640};
constexpr rt::Point HANE_RECIEVE_OTOUTO{505, 680};
constexpr double GRAVITY = 0.98;
constexpr double kPowerGain = 1.15;

}  // namespace

void ShuttleFlight::recieveHane(bool reversed) {
  const rt::Point target = reversed ? HANE_RECIEVE_SH : HANE_RECIEVE_OTOUTO;
  position_ = reversed ? HANE_RECIEVE_OTOUTO : HANE_RECIEVE_SH;
  reverseFlg = reversed;
  recieveStartY = position_.y;
  recieveCnt = 0;
  recievePower = static_cast<int>(recievePower * kPowerGain);
  // As y grows downwards, the height is regained after -2 * power / gravity frames: the first hit
  // turns -15 into -17, and 34 / 0.98 gives 34.
  yosou_recieveCnt = static_cast<int>(-2 * recievePower / GRAVITY);
  defXperFrame = (target.x - position_.x) / yosou_recieveCnt;
}

void ShuttleFlight::advance() {
  const int t = ++recieveCnt;
  position_.x += defXperFrame;
  position_.y = recievePower * t + 0.5 * t * t * GRAVITY + recieveStartY;
}

double ShuttleFlight::heading() const {
  return std::atan2(recievePower + GRAVITY * recieveCnt, defXperFrame) * 180 / std::numbers::pi;
}

}  // namespace vorlo
