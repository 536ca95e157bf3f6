#pragma once

#include "runtime/host/Rasteriser.h"

namespace platform {

/// Pixels that something else keeps, such as a window or an image, row after row.
struct PixelView {
  std::uint32_t* pixels = nullptr;
  int left = 0, top = 0, width = 0, height = 0;
  int stride = 0;  ///< pixels from the start of a row to the next

  PixelView() = default;
  PixelView(std::uint32_t* pixels, int width, int height, int stride)
      : pixels(pixels), width(width), height(height), stride(stride) {}
  PixelView(rt::Image& image)  // NOLINT: any image may be painted on
      : pixels(image.pixels.data()),
        left(image.left),
        top(image.top),
        width(image.width),
        height(image.height),
        stride(image.width) {}

  /// Indexed by x, as the image's left and top say.
  std::uint32_t* row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y - top) * stride - left; }
  bool operator==(const PixelView&) const = default;
};

/// The smallest box of whole pixels around `box`.
rt::Rect wholePixels(const rt::Rect& box);
/// Transparent pixels that cover `box`.
rt::Image blankImage(const rt::Rect& box);
rt::Rect boxOf(const rt::Image& image);
/// The same pixels, in an image of their own.
rt::Image copyOf(const PixelView& view);
/// The pixels, no longer premultiplied.
std::vector<std::uint32_t> withStraightAlpha(const rt::Image& image);

}  // namespace platform
