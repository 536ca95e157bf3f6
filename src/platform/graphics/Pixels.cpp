#include "platform/graphics/Pixels.h"

#include <algorithm>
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

}  // namespace platform
