#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "runtime/draw/Picture.h"

namespace rt {

/// Premultiplied 0xAARRGGBB pixels, row after row.
struct Image {
  int left = 0;  ///< where the first pixel lies from the picture's origin, in pixels
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;

  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

/// Turns pictures into pixels in memory. It needs no window, and may be called from several threads at once.
class Rasteriser {
 public:
  virtual ~Rasteriser() = default;

  /// The box around a drawing's ink, strokes included. Throws std::runtime_error if it is not sound SVG.
  virtual Rect measure(const Svg& drawing) = 0;
  /// How far the pen moves over that text. Asked for every character of a wrapped text, so it is cheap.
  virtual double advance(std::string_view text, const Font& font) = 0;
  /// Those of the picture's pixels that lie in `area`, at `scale` pixels a unit with its origin on a corner.
  virtual Image paintPart(const Picture& picture, double scale, const Rect& area) = 0;

  Image paint(const Picture& picture, double scale) {
    return paintPart(picture, scale, Matrix::scaling(scale, scale).map(picture.bounds()));
  }
};

}  // namespace rt
