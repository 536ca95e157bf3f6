#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "runtime/core/Color.h"

namespace platform {

// What is done to a row of premultiplied pixels. Drawing a frame is little else, so each of these works on
// four pixels at a time.

using Row = std::span<std::uint32_t>;

void transformColors(Row pixels, const rt::ColorTransform& color);
void fade(Row pixels, float alpha);
/// Keeps each pixel as far as the mask's is opaque.
void cut(Row pixels, const std::uint32_t* mask);
void layOver(Row pixels, const std::uint32_t* front);

/// A small square of texels, in memory that is not its own. Flat artwork has few colours in so little room,
/// so each texel is a byte that names one; the colours follow the names.
struct Texels {
  static constexpr int kSide = 16, kCount = kSide * kSide;
  using Plain = std::array<std::uint32_t, kCount>;

  /// The words for those texels.
  static std::vector<std::uint32_t> packed(const Plain& plain);

  const std::uint8_t* names() const { return reinterpret_cast<const std::uint8_t*>(words); }
  const std::uint32_t* colors() const { return words + kCount / 4; }
  /// Row after row, wrapping round.
  std::uint32_t operator[](std::uint32_t place) const { return colors()[names()[place % kCount]]; }

  const std::uint32_t* words;
};

/// A place among texels that moves by the same step with each pixel, both in 65536ths.
struct Walk {
  static constexpr int kFractionBits = 16;
  std::uint32_t at;
  std::int32_t step;
};
/// Fills `pixels`, and up to three beyond their end, by filtering between the texels.
void sample(Row pixels, Texels texels, Walk across, Walk down);

}  // namespace platform
