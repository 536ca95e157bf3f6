/*
 * Finds a picture's box and answers hit tests, keeping both results once they are made. `covers`
 * asks the box first, then a coarse ink mask got by painting the whole picture. Each result has
 * its own mutex. Tracing takes the measuring lock while it holds the tracing one, so taking them
 * in the other order could deadlock.
 */
#include "runtime/draw/Picture.h"

#include <algorithm>
#include <cmath>

#include "runtime/host/Rasteriser.h"

namespace rt {
namespace {

// A backdrop is traced coarsely: no finger notices, and the first tap on it costs no frame.
constexpr double kMostSilhouettePixels = 256 * 256;
constexpr std::uint32_t kFaintestInk = 16;

struct Measure {
  Rasteriser& rasteriser;

  Rect operator()(const Svg& drawing) const { return rasteriser.measure(drawing); }
  Rect operator()(const Fill& fill) const { return fill.box; }
  Rect operator()(const Collage& collage) const { return collage.box; }
  Rect operator()(const TextRun& run) const {
    const double size = run.font.size, margin = run.outline + size * 0.1;
    return {-margin, -size - margin, rasteriser.advance(run.text, run.font) + 2 * margin,
            size * 1.25 + 2 * margin};
  }
};

}  // namespace

const Rect& Picture::bounds() const {
  const std::scoped_lock lock(measuring_);
  if (!bounds_) bounds_ = std::visit(Measure{rasteriser_}, source_);
  return *bounds_;
}

bool Picture::isMeasured() const {
  const std::scoped_lock lock(measuring_);
  return bounds_.has_value();
}

bool Picture::covers(Point point) const {
  if (!bounds().contains(point)) return false;
  if (std::holds_alternative<Fill>(source_)) return true;
  traceSilhouette();
  const auto& [scale, origin, width, inked] = *silhouette_;
  // Rounds down, since a plain cast would turn -0.5 into column 0. Negative values make a useless
  // index below, but the tests on `x` and `y` come before it is used.
  const auto x = static_cast<long>(std::floor(point.x * scale - origin.x));
  const auto y = static_cast<long>(std::floor(point.y * scale - origin.y));
  const auto index = static_cast<std::size_t>(y * width + x);
  return x >= 0 && x < width && y >= 0 && index < inked.size() && inked[index];
}

void Picture::traceSilhouette() const {
  const std::scoped_lock lock(tracing_);
  if (silhouette_ || bounds().empty()) return;
  // A box of 1024 by 1024 gets scale 0.25 and so a mask of about 256 by 256; one of 100 by 100
  // stays at 1.
  const double scale = std::min(1.0, std::sqrt(kMostSilhouettePixels / (bounds().width * bounds().height)));
  const Image image = rasteriser_.paint(*this, scale);
  Silhouette traced{scale, {static_cast<double>(image.left), static_cast<double>(image.top)}, image.width};
  traced.inked.reserve(image.pixels.size());
  for (const std::uint32_t pixel : image.pixels) traced.inked.push_back(pixel >> 24 >= kFaintestInk);
  silhouette_ = std::move(traced);
}

}  // namespace rt
