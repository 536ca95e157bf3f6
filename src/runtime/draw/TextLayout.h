#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/draw/Picture.h"

namespace rt {

/// How a text looks and where it stands from its origin.
struct TextStyle {
  enum class Align { Left, Center, Right };

  Font font;
  Rgb color = 0x3b2f3f;
  double outline = 0;
  Rgb outlineColor = 0x3b2f3f;
  Align align = Align::Left;  ///< which end of each line, or its middle, lies on the origin
  bool centered = false;      ///< the origin is half way down the text instead of at its top
  double wrap = 0;            ///< lines break to stay this wide; 0 for never
  double fit = 0;             ///< the text shrinks to stay this wide; 0 for never
  double leading = 1.35;      ///< the height of a line, in font sizes
};

/// A stretch of text in one font and colour.
struct TextSpan {
  std::string text;
  Font font;
  Rgb color = 0;
};

/// Reads <br>, <p>, <b>, <font size color> and the five entities. Other tags are dropped.
std::vector<TextSpan> parseHtml(std::string_view html, const TextStyle& style);

struct TextLayout {
  struct Run {
    PicturePtr picture;
    Point origin;
  };

  /// Breaks at CR and LF, and to fit `style.wrap`: between words, or between Chinese or Japanese characters.
  static TextLayout of(const std::vector<TextSpan>& spans, const TextStyle& style, Rasteriser& rasteriser);

  std::vector<Run> runs;
  Rect box;
};

}  // namespace rt
