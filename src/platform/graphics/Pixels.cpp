#include "platform/graphics/Pixels.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace platform {

rt::Rect wholePixels(const rt::Rect& box) {
  if (box.empty()) return {};
  constexpr double kSlack = 1e-4;  // a rounding error must not add a row
  const double left = std::floor(box.left() + kSlack), top = std::floor(box.top() + kSlack);
  return {left, top, std::ceil(box.right() - kSlack) - left, std::ceil(box.bottom() - kSlack) - top};
}

rt::Image blankImage(const rt::Rect& box) {
  const rt::Rect whole = wholePixels(box);
  if (whole.empty()) return {};
  rt::Image image{static_cast<int>(whole.x), static_cast<int>(whole.y), static_cast<int>(whole.width),
                  static_cast<int>(whole.height)};
  image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
  return image;
}

rt::Rect boxOf(const rt::Image& image) {
  return {static_cast<double>(image.left), static_cast<double>(image.top), static_cast<double>(image.width),
          static_cast<double>(image.height)};
}

void transformColors(rt::Image& image, const rt::ColorTransform& color) {
  if (color == rt::ColorTransform{}) return;
  for (std::uint32_t& pixel : image.pixels) {
    if (pixel == 0) continue;
    const auto alpha = static_cast<float>(pixel >> 24);
    std::uint32_t result = pixel & 0xff000000;
    for (int i = 0; i < 3; ++i) {
      const int shift = 16 - 8 * i;
      const float value =
          static_cast<float>((pixel >> shift) & 0xff) * color.multiplier[i] + color.offset[i] * alpha / 255;
      result |= static_cast<std::uint32_t>(std::clamp(value, 0.f, alpha) + 0.5f) << shift;
    }
    pixel = result;
  }
}

rt::Image withMargin(const rt::Image& image) {
  if (image.pixels.empty()) return {};
  // OpenGL on the CPU would stop to compile other shaders for a side that is a power of two.
  const auto widened = [](unsigned side) { return side + 2.0 + std::has_single_bit(side + 2); };
  rt::Image wider =
      blankImage({image.left - 1.0, image.top - 1.0, widened(image.width), widened(image.height)});
  for (std::ptrdiff_t y = 0; y < image.height; ++y) {
    std::copy_n(image.pixels.begin() + y * image.width, image.width,
                wider.pixels.begin() + (y + 1) * wider.width + 1);
  }
  return wider;
}

rt::Rect opaqueCore(const rt::Image& image) {
  struct Run {
    int left, right;
    int width() const { return right - left; }
  };
  const int middle = image.width / 2;
  const auto opaqueRun = [&](int y, Run within) {
    Run run{middle, middle};
    if (y < 0 || y >= image.height || image.at(middle, y) < 0xff000000) return run;
    while (run.left > within.left && image.at(run.left - 1, y) >= 0xff000000) --run.left;
    while (run.right < within.right && image.at(run.right, y) >= 0xff000000) ++run.right;
    return run;
  };

  // Grows row by row, on the side that narrows it less.
  rt::Rect best;
  int top = image.height / 2, bottom = top + 1;
  for (Run run = opaqueRun(top, {0, image.width}); run.width() > 0;) {
    const rt::Rect box(image.left + run.left, image.top + top, run.width(), bottom - top);
    if (box.width * box.height > best.width * best.height) best = box;
    const Run above = opaqueRun(top - 1, run), below = opaqueRun(bottom, run);
    if (above.width() >= below.width()) --top;
    if (below.width() >= above.width()) ++bottom;
    run = above.width() > below.width() ? above : below;
    if (above.width() == below.width())
      run = {std::max(above.left, below.left), std::min(above.right, below.right)};
  }
  return best;
}

std::vector<std::uint32_t> withStraightAlpha(const rt::Image& image) {
  std::vector<std::uint32_t> pixels = image.pixels;
  for (std::uint32_t& pixel : pixels) {
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0 || alpha == 255) continue;
    const auto channel = [&](int shift) { return ((pixel >> shift) & 0xff) * 255 / alpha << shift; };
    pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
  }
  return pixels;
}

}  // namespace platform
