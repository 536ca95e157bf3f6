#pragma once

#include <cstdint>
#include <memory>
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

/// Paints one picture at one scale, part after part, for one thread.
class PartPainter {
 public:
  virtual ~PartPainter() = default;
  /// Those of the picture's pixels that lie in `area`.
  virtual Image paint(const Rect& area) = 0;
  /// Each part costs a walk over the whole picture, so a few large parts are cheaper than many small ones.
  virtual bool prefersFewParts() const { return false; }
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

  /// For many parts of one picture. A drawing is read once for all of them, not once a part.
  virtual std::unique_ptr<PartPainter> partPainter(const Picture& picture, double scale);

  Image paint(const Picture& picture, double scale) {
    return paintPart(picture, scale, Matrix::scaling(scale, scale).map(picture.bounds()));
  }
};

/// Paints each part afresh.
class EachPartPainter : public PartPainter {
 public:
  EachPartPainter(Rasteriser& rasteriser, const Picture& picture, double scale)
      : rasteriser_(rasteriser), picture_(picture), scale_(scale) {}
  Image paint(const Rect& area) override { return rasteriser_.paintPart(picture_, scale_, area); }

 private:
  Rasteriser& rasteriser_;
  const Picture& picture_;
  double scale_;
};

inline std::unique_ptr<PartPainter> Rasteriser::partPainter(const Picture& picture, double scale) {
  return std::make_unique<EachPartPainter>(*this, picture, scale);
}

}  // namespace rt
