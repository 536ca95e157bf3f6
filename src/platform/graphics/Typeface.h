#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "runtime/host/Rasteriser.h"

namespace platform {

/// One weight of the game's font, at any size.
class Typeface {
 public:
  /// Throws std::runtime_error when the font is not installed.
  explicit Typeface(bool bold);
  ~Typeface();

  /// In font sizes.
  double advance(std::string_view text);
  void paint(const rt::TextRun& run, double scale, rt::Image& target);

 private:
  struct Face;

  double advance(char32_t character);
  void paintGlyphs(const std::u32string& text, double size, int outline, rt::Rgb color, rt::Image& target);

  std::unique_ptr<Face> face_;
  std::unordered_map<char32_t, double> advances_;
};

}  // namespace platform
