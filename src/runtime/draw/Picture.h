#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "runtime/core/Color.h"
#include "runtime/core/Geometry.h"

namespace rt {

class Picture;
class Rasteriser;
using PicturePtr = std::shared_ptr<const Picture>;

/// Where and how something is drawn, with all its ancestors folded in.
struct Paint {
  Matrix matrix;
  ColorTransform color;
  float alpha = 1;

  bool operator==(const Paint&) const = default;
};

/// A frame is a flat list of these, back to front. A masked stretch reads
/// `BeginMask`, the mask's pictures, `BeginMasked`, the content, `EndMasked`; stretches nest.
struct DrawCommand {
  enum class Kind { Picture, BeginMask, BeginMasked, EndMasked };

  Kind kind = Kind::Picture;
  PicturePtr picture;
  Paint paint;

  bool operator==(const DrawCommand&) const = default;
};
using DrawList = std::vector<DrawCommand>;

/// A whole SVG document without width, height or viewBox: its user units are the picture's own.
struct Svg {
  std::string document;
};

struct Font {
  double size = 28;
  bool bold = true;

  bool operator==(const Font&) const = default;
};

/// Part of a line in one style. The origin is the left end of its baseline.
struct TextRun {
  std::string text;
  Font font;
  Rgb color = 0;
  double outline = 0;  ///< how far the outline reaches beyond the glyphs
  Rgb outlineColor = 0;
};

/// A plain rectangle, which needs no rasterising.
struct Fill {
  Rect box;
  Rgb color = 0;
};

/// Other pictures frozen into one and cut to a box.
struct Collage {
  Rect box;
  DrawList commands;
};

/// Something to draw that never changes and has no resolution: a renderer turns it into pixels once.
class Picture {
 public:
  using Source = std::variant<Svg, TextRun, Fill, Collage>;

  Picture(Source source, Rasteriser& rasteriser) : source_(std::move(source)), rasteriser_(rasteriser) {}

  const Source& source() const { return source_; }
  /// The box around its ink, measured when first asked for, on whichever thread.
  const Rect& bounds() const;
  /// Whether `bounds` is known, and so costs nothing.
  bool isMeasured() const;
  /// Whether there is ink at that point.
  bool covers(Point point) const;
  /// Does the slow part of the first `covers` now, on whichever thread.
  void traceSilhouette() const;

 private:
  struct Silhouette {
    double scale = 1;
    Point origin;
    int width = 0;
    std::vector<bool> inked;
  };

  Source source_;
  Rasteriser& rasteriser_;
  mutable std::mutex measuring_, tracing_;
  mutable std::optional<Rect> bounds_;
  mutable std::optional<Silhouette> silhouette_;
};

/// A picture that may be shown soon, and at most how magnified.
struct PictureUse {
  PicturePtr picture;
  double scale = 1;
  bool turns = false;    ///< it is seldom upright
  bool mayWait = false;  ///< not shown as the curtain opens, so it can be made ready behind the frames
};

/// The uses from `first` on may wait.
inline void letWait(std::vector<PictureUse>& uses, std::size_t first) {
  for (std::size_t index = first; index < uses.size(); ++index) uses[index].mayWait = true;
}

}  // namespace rt
