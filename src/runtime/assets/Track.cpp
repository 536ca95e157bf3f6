/*
 * Shapes the time of a tween into progress along its way, and reads which curve a key asks for.
 */
#include "runtime/assets/Track.h"

#include <cmath>
#include <numbers>

#include "runtime/assets/Node.h"

namespace rt {
namespace {

// Falls, then three ever smaller hops.
double bounce(double t) {
  // With x = 2.75 t each piece is a parabola that dips to 1 - height at `middle`. A hop of height
  // 0.25 around 1.5 is back at 1 for x = 1 and x = 2, where its neighbours meet it.
  const auto hop = [x = t * 2.75](double middle, double height) {
    return (x - middle) * (x - middle) + 1 - height;
  };
  if (t < 1 / 2.75) return hop(0, 1);
  if (t < 2 / 2.75) return hop(1.5, 0.25);
  if (t < 2.5 / 2.75) return hop(2.25, 0.0625);
  return hop(2.625, 0.015625);
}

}  // namespace

double eased(Ease ease, double t) {
  const double left = 1 - t;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::Smooth: return t * t * (3 - 2 * t);
    case Ease::In: return t * t;
    case Ease::Out: return 1 - left * left;
    // Goes past the end and returns: at t = 0.5 it gives 1 - 0.25 * (1.35 - 1.7) = 1.0875.
    case Ease::Back: return 1 - left * left * (2.7 * left - 1.7);
    case Ease::Bounce: return bounce(t);
    case Ease::Elastic: return 1 - left * left * left * std::cos(t * 5 * std::numbers::pi);
    // Holds the old value until the key's own frame, where `Track::at` already takes that key as
    // `from`.
    case Ease::Cut: return 0;
  }
  return t;
}

Ease readEase(const Node& key, Ease otherwise) {
  const Node* ease = key.find("ease");
  if (!ease) return otherwise;
  // The position in this list is cast to `Ease`, so both must keep the same order.
  return static_cast<Ease>(
      ease->choice({"linear", "smooth", "in", "out", "back", "bounce", "elastic", "cut"}));
}

}  // namespace rt
