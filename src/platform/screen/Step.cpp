/*
 * Judges and paints the steps of a frame. Steps before the last one that hides the whole clip are
 * skipped; each of the rest is clipped to its reach and painted. A masked step paints its content
 * and mask as layers by the same walk, so such steps can nest.
 */
#include "platform/screen/Step.h"

#include <algorithm>
#include <cmath>

#include "platform/graphics/Pixels.h"

namespace platform {

bool Step::hides(const rt::Rect& box) const {
  if (!mask.empty() || paint.alpha < 1 || reach.intersected(box) != box) return false;
  // The box goes back through the matrix, since the sprite answers in its own texels.
  return !sprite || sprite->isOpaqueIn(paint.matrix.inverted().map(box));
}

double Step::cost() const {
  // For a reach of 100 by 50, a copied sprite costs 5000, a filtered or masked one 20000 and a
  // plain fill 2500.
  const double area = reach.width * reach.height;
  if (!mask.empty()) return 4 * area;
  if (!sprite) return area / 2;
  // Each pixel one texel, or else filtered from four.
  const rt::Matrix& m = paint.matrix;
  const bool copied = m.b == 0 && m.c == 0 && std::abs(m.a) == 1 && std::abs(m.d) == 1 &&
                      m.tx == std::round(m.tx) && m.ty == std::round(m.ty);
  return (copied ? 1 : 4) * area;
}

void Step::draw(const Painter& whole) const {
  const Painter painter = whole.within(reach);
  if (painter.clip().empty()) return;
  // Each row is walked from the left of the reach, so that its pixels do not depend on where the clip begins.
  if (sprite) return painter.draw(*sprite, paint, static_cast<int>(reach.x));
  if (mask.empty()) return painter.fill(color, paint);
  painter.drawThrough(layerOf(content, painter.clip()), layerOf(mask, painter.clip()));
}

bool Step::operator==(const Step& other) const {
  return reach == other.reach && paint == other.paint && color == other.color && serial == other.serial &&
         content == other.content && mask == other.mask;
}

void Step::drawAll(const Steps& steps, const Painter& painter) {
  // If the fourth of five steps hides the clip, only the last two are drawn; if none does, the
  // walk stops at the first and all are.
  auto first = steps.end();
  while (first != steps.begin() && !(--first)->hides(painter.clip())) continue;
  std::for_each(first, steps.end(), [&](const Step& step) { step.draw(painter); });
}

rt::Image Step::layerOf(const Steps& steps, const rt::Rect& box) {
  rt::Image layer = blankImage(box);
  drawAll(steps, Painter(layer, box));
  return layer;
}

}  // namespace platform
