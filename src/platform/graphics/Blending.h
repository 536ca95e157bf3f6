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

/// A small square of texels. Flat artwork has few colours in so little room, so each texel is a byte that
/// names one.
struct Texels {
  static constexpr int kSide = 16;
  using Plain = std::array<std::uint32_t, std::size_t{kSide} * kSide>;

  explicit Texels(const Plain& plain);
  bool operator==(const Texels&) const = default;
  /// Row after row, wrapping round.
  std::uint32_t operator[](std::uint32_t place) const { return colors[names[place % names.size()]]; }

  std::array<std::uint8_t, std::size_t{kSide} * kSide> names;
  std::vector<std::uint32_t> colors;
};

/// A place among texels that moves by the same step with each pixel, both in 65536ths.
struct Walk {
  static constexpr int kFractionBits = 16;
  std::uint32_t at;
  std::int32_t step;
};
/// Fills `pixels`, and up to three beyond their end, by filtering between the texels.
void sample(Row pixels, const Texels& texels, Walk across, Walk down);

}  // namespace platform
