#pragma once

#include <array>
#include <cstdint>

namespace rt {

/// 0xRRGGBB.
using Rgb = std::uint32_t;

/// Each of red, green and blue becomes value * multiplier + offset, on a scale of 0 to 255.
struct ColorTransform {
  std::array<float, 3> multiplier{1, 1, 1};
  std::array<float, 3> offset{0, 0, 0};

  /// Moves every colour towards `color`; an amount of 1 leaves a silhouette.
  static ColorTransform tint(Rgb color, float amount) {
    ColorTransform result;
    for (int i = 0; i < 3; ++i) {
      result.multiplier[i] = 1 - amount;
      result.offset[i] = static_cast<float>((color >> (16 - 8 * i)) & 0xff) * amount;
    }
    return result;
  }

  /// `inner` applies first.
  ColorTransform operator*(const ColorTransform& inner) const {
    ColorTransform result;
    for (int i = 0; i < 3; ++i) {
      result.multiplier[i] = multiplier[i] * inner.multiplier[i];
      result.offset[i] = multiplier[i] * inner.offset[i] + offset[i];
    }
    return result;
  }
  bool operator==(const ColorTransform&) const = default;
};

}  // namespace rt
