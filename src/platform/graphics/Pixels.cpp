/*
 * Makes, measures and copies images on the whole-pixel grid, where an empty box gives an image
 * without pixels.
 */
#include "platform/graphics/Pixels.h"

#include <cmath>

namespace platform {

rt::Rect wholePixels(const rt::Rect& box) {
  if (box.empty()) return {};
  constexpr double kSlack = 1e-4;  // a rounding error must not add a row
  // A box from 0 to 10.00005 stays 10 wide, where a plain ceiling would make it 11.
  const double left = std::floor(box.left() + kSlack), top = std::floor(box.top() + kSlack);
  return {left, top, std::ceil(box.right() - kSlack) - left, std::ceil(box.bottom() - kSlack) - top};
}

rt::Image blankImage(const rt::Rect& box) {
  const rt::Rect whole = wholePixels(box);
  if (whole.empty()) return {};
  rt::Image image{static_cast<int>(whole.x), static_cast<int>(whole.y), static_cast<int>(whole.width),
                  static_cast<int>(whole.height)};
  // New elements are zero, which is transparent.
  image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
  return image;
}

rt::Rect boxOf(const rt::Image& image) {
  return {static_cast<double>(image.left), static_cast<double>(image.top), static_cast<double>(image.width),
          static_cast<double>(image.height)};
}

rt::Image copyOf(const PixelView& view) {
  rt::Image image{view.left, view.top, view.width, view.height};
  image.pixels.reserve(static_cast<std::size_t>(view.width) * view.height);
  // `row` is indexed by x, so the copy starts at `left`; going row by row leaves out any padding
  // in the stride.
  for (int y = view.top; y < view.top + view.height; ++y)
    image.pixels.insert(image.pixels.end(), view.row(y) + view.left, view.row(y) + view.left + view.width);
  return image;
}

std::vector<std::uint32_t> withStraightAlpha(const rt::Image& image) {
  std::vector<std::uint32_t> pixels = image.pixels;
  for (std::uint32_t& pixel : pixels) {
    const std::uint32_t alpha = pixel >> 24;
    // Zero would be divided by below, and opaque pixels are the same either way.
    if (alpha == 0 || alpha == 255) continue;
    // A premultiplied channel is at most alpha, so the result fits its byte: 64 at alpha 128
    // becomes 64 * 255 / 128 = 127.
    const auto channel = [&](int shift) { return ((pixel >> shift) & 0xff) * 255 / alpha << shift; };
    pixel = alpha << 24 | channel(16) | channel(8) | channel(0);
  }
  return pixels;
}

}  // namespace platform
