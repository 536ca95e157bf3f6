/*
 * Small stateless helpers for hit testing, capturing, tinting and stopping display objects.
 */
#include "game/my_utils/MyFuncs.h"

#include <cmath>

#include "runtime/display/Clip.h"

namespace vorlo::MyFuncs {

bool hitTestMCPoint(const rt::DisplayObject& space, const rt::DisplayObject& clip, int x, int y) {
  // Truncation goes towards zero, so a box from -0.5 to 10.7 takes x from 0 to 10.
  const rt::Rect box = clip.bounds(space);
  return std::trunc(box.left()) <= x && x <= std::trunc(box.right()) && std::trunc(box.top()) <= y &&
         y <= std::trunc(box.bottom());
}

rt::BitmapData movieClipToBitmapData(const rt::DisplayObject& clip, double x, double y, double width,
                                     double height, double scale, bool transparent) {
  const auto background = transparent ? std::nullopt : std::optional<rt::Rgb>(0x000000);
  return rt::BitmapData::capture(clip, {x, y, width, height}, scale, background);
}

rt::ColorTransform getLightness(double amount) {
  // The sign picks the colour and the size its strength: -0.4 is a black tint of 0.4.
  return rt::ColorTransform::tint(amount < 0 ? 0x000000 : 0xffffff, static_cast<float>(std::abs(amount)));
}

void childStop(rt::Container& clip) {
  for (const auto& child : clip.children()) {
    // Children that are not clips give null and are passed over.
    if (rt::Clip* inner = child->asClip()) inner->stopTree();
  }
}

}  // namespace vorlo::MyFuncs
