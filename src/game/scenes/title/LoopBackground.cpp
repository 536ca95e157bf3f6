/*
 * Deals two random pictures onto four panels as A, B, A, B, so the upward scroll can jump back by
 * half.
 */
#include "game/scenes/title/LoopBackground.h"

#include "game/common/MyUtil.h"
#include "runtime/display/ClipClass.h"

namespace vorlo {
namespace {

const auto registered = rt::ClipClass::of<LoopBackground>("LoopBackground");

}  // namespace

LoopBackground::LoopBackground(const rt::ClipData& data) : Clip(data) {
  const int pictures = part("panel0").totalFrames();
  const int first = MyUtil::xGetRandom(1, pictures);
  int second = MyUtil::xGetRandom(1, pictures - 1);
  // Drawing from one fewer and stepping past first keeps the pair different: if first is 2, a
  // drawn 2 becomes 3.
  if (second >= first) ++second;
  for (int i = 0; i < 4; ++i) part("panel" + std::to_string(i)).gotoAndStop(i % 2 == 0 ? first : second);
}

void LoopBackground::scroll(double distance, double screenTop) {
  const double half = part("panel2").y();
  moveBy(0, -distance);
  if (y() + half <= screenTop) setY(screenTop);
}

}  // namespace vorlo
