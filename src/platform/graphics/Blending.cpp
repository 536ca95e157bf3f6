/*
 * Does the arithmetic on rows of premultiplied pixels, four at a time, or eight for the lay-over
 * where the processor has AVX2. For whole-number work a pixel is split into even and odd bytes
 * with 16 bits of room each, multiplied, and joined again. Apart from the wide lay-over, changes
 * to existing pixels share one row loop. Sampling makes new pixels from packed texels, blending
 * each texel with its neighbours to the right and below.
 */
#include "platform/graphics/Blending.h"

#include <algorithm>
#include <cstring>

// Where the processor has AVX2, the lay-over takes eight pixels at a time, in wider registers that the code
// around it does not pass about: so no calling convention changes.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace platform {
namespace {

// The compiler turns these into whatever vector registers the processor has.
template <int kPixels>
struct Lanes {
  using Pixels [[gnu::vector_size(4 * kPixels)]] = std::uint32_t;
  using Bytes [[gnu::vector_size(4 * kPixels)]] = std::uint16_t;  ///< every other byte, with room to multiply
};
using Four = Lanes<4>::Pixels;
using Eight = Lanes<8>::Pixels;
using Integers [[gnu::vector_size(16)]] = std::int32_t;
using Reals [[gnu::vector_size(16)]] = float;

template <class Pixels>
using BytesOf = typename Lanes<sizeof(Pixels) / 4>::Bytes;

// In a pixel 0xAARRGGBB the even bytes are blue and red, the odd ones green and alpha.
template <class Pixels>
[[gnu::always_inline]] inline BytesOf<Pixels> evenBytes(Pixels pixels) {
  return BytesOf<Pixels>(pixels) & 0xff;
}
template <class Pixels>
[[gnu::always_inline]] inline BytesOf<Pixels> oddBytes(Pixels pixels) {
  return BytesOf<Pixels>(pixels) >> 8;
}
/// A number for each pixel, beside both of its bytes.
template <class Pixels>
[[gnu::always_inline]] inline BytesOf<Pixels> spread(Pixels numbers) {
  return BytesOf<Pixels>(numbers | numbers << 16);
}
/// From bytes that are 256 times too large.
template <class Pixels>
[[gnu::always_inline]] inline Pixels joined(BytesOf<Pixels> even, BytesOf<Pixels> odd) {
  return Pixels(even >> 8 | (odd & 0xff00));
}

/// Times `factors` / 255.
template <class Pixels>
[[gnu::always_inline]] inline Pixels scaled(Pixels pixels, Pixels factors) {
  const auto scale = [by = spread(factors)](BytesOf<Pixels> bytes) {
    // With the 128 and the 256th added below, dropping the low byte later gives the rounded
    // quotient by 255: 200 times 128 makes 25728, then 25828, and so 100. The largest case, 255
    // times 255, reaches 65407 and still fits 16 bits.
    const BytesOf<Pixels> product = bytes * by + 128;
    return product + (product >> 8);
  };
  return joined<Pixels>(scale(evenBytes(pixels)), scale(oddBytes(pixels)));
}

/// `shares` / 256 of the way.
template <class Pixels>
[[gnu::always_inline]] inline Pixels mixed(Pixels from, Pixels to, Pixels shares) {
  const auto mix = [share = spread(shares)](BytesOf<Pixels> a, BytesOf<Pixels> b) {
    // b - a may wrap below zero, but the sum is taken modulo 65536 and, for shares up to 256, its
    // true value stays within 65408. From 200 to 100 with share 64 it is 44928, which gives 175.
    return (a << 8) + (b - a) * share + 128;
  };
  return joined<Pixels>(mix(evenBytes(from), evenBytes(to)), mix(oddBytes(from), oddBytes(to)));
}

template <class Pixels>
[[gnu::always_inline]] inline Pixels laidOver(Pixels back, Pixels over) {
  // The factor is 255 less the upper pixel's alpha. While its channels stay within that alpha, no
  // sum carries into the next channel: at alpha 128 the back adds at most 127.
  return over + scaled(back, ~over >> 24);
}

bool hasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}

[[gnu::target("avx2")]] void layOverEight(Row pixels, const std::uint32_t* front) {
  for (std::size_t i = 0; i + 8 <= pixels.size(); i += 8) {
    Eight back, over;
    std::memcpy(&back, &pixels[i], sizeof back);
    std::memcpy(&over, &front[i], sizeof over);
    back = laidOver(back, over);
    std::memcpy(&pixels[i], &back, sizeof back);
  }
}

/// Replaces the pixels by what `combine` makes of them and the others.
void combineRows(Row pixels, const std::uint32_t* others, auto combine) {
  std::size_t i = 0;
  for (Four own, other; i + 4 <= pixels.size(); i += 4) {
    std::memcpy(&own, &pixels[i], sizeof own);
    std::memcpy(&other, &others[i], sizeof other);
    own = combine(own, other);
    std::memcpy(&pixels[i], &own, sizeof own);
  }
  // A leftover pixel goes into the first lane with zeros beside it, so it gets the same arithmetic
  // and nothing past the row's end is touched.
  for (; i < pixels.size(); ++i) pixels[i] = combine(Four{pixels[i]}, Four{others[i]})[0];
}

void changeRow(Row pixels, auto change) {
  combineRows(pixels, pixels.data(), [&](Four own, Four) { return change(own); });
}

}  // namespace

void transformColors(Row pixels, const rt::ColorTransform& color) {
  if (color == rt::ColorTransform{}) return;
  changeRow(pixels, [color](Four four) {
    const auto channel = [four](int shift) {
      return __builtin_convertvector(Integers(four >> shift & 0xff), Reals);
    };
    const Reals alpha = channel(24);
    const auto transformed = [&](int index, int shift) {
      Reals value = channel(shift) * color.multiplier[index] + alpha * (color.offset[index] / 255);
      // A premultiplied channel lies between 0 and alpha, so the result is held there: with no
      // offset, 80 doubled under alpha 100 gives 100.
      value = value > 0 ? value : 0;
      value = value < alpha ? value : alpha;
      return Four(__builtin_convertvector(value + 0.5f, Integers)) << shift;
    };
    return (four & 0xff000000) | transformed(0, 16) | transformed(1, 8) | transformed(2, 0);
  });
}

void fade(Row pixels, float alpha) {
  if (alpha >= 1) return;
  const Four factors = Four{} + static_cast<std::uint32_t>(std::max(alpha, 0.f) * 255 + 0.5f);
  changeRow(pixels, [factors](Four four) { return scaled(four, factors); });
}

void cut(Row pixels, const std::uint32_t* mask) {
  combineRows(pixels, mask, [](Four four, Four by) { return scaled(four, by >> 24); });
}

void layOver(Row pixels, const std::uint32_t* front) {
  std::size_t done = 0;
  if (hasAvx2()) {
    // Of 21 pixels, 16 are done eight at a time; the other 5 follow as four and one.
    done = pixels.size() / 8 * 8;
    layOverEight(pixels.first(done), front);
  }
  combineRows(pixels.subspan(done), front + done, [](Four back, Four over) { return laidOver(back, over); });
}

std::vector<std::uint32_t> Texels::packed(const Plain& plain) {
  std::array<std::uint8_t, kCount> names;
  Plain found;
  auto end = found.begin();
  for (std::size_t i = 0; i < plain.size(); ++i) {
    if (i > 0 && plain[i] == plain[i - 1]) {
      names[i] = names[i - 1];
      continue;
    }
    const auto color = std::find(found.begin(), end, plain[i]);
    if (color == end) *end++ = plain[i];
    names[i] = static_cast<std::uint8_t>(color - found.begin());
  }
  // The 256 one-byte names fill 64 words and the colours follow, so a square of three colours
  // takes 67.
  std::vector<std::uint32_t> words(kCount / 4 + (end - found.begin()));
  std::memcpy(words.data(), names.data(), names.size());
  std::copy(found.begin(), end, words.begin() + kCount / 4);
  return words;
}

[[gnu::flatten]] void sample(Row pixels, Texels texels, Walk across, Walk down) {
  const auto firstFour = [](Walk walk) {
    return walk.at + Four{0, 1, 2, 3} * static_cast<std::uint32_t>(walk.step);
  };
  Four x = firstFour(across), y = firstFour(down);
  for (std::size_t i = 0; i < pixels.size(); i += 4, x += across.step * 4, y += down.step * 4) {
    // The lookup wraps this place at 256, so below the last row comes the first; to the right of
    // column 15 comes column 0 of the next row.
    const Four corners = (y >> Walk::kFractionBits) * Texels::kSide + (x >> Walk::kFractionBits);
    const std::uint32_t a = corners[0], b = corners[1], c = corners[2], d = corners[3];
    const auto at = [&](std::uint32_t by) {
      return Four{texels[a + by], texels[b + by], texels[c + by], texels[d + by]};
    };
    // The top eight bits of the fraction: at 0x18000 the column is 1 and the share 128, halfway to
    // column 2.
    const Four rightwards = x >> 8 & 0xff, downwards = y >> 8 & 0xff;
    const Four result = mixed(mixed(at(0), at(1), rightwards),
                              mixed(at(Texels::kSide), at(Texels::kSide + 1), rightwards), downwards);
    std::memcpy(&pixels[i], &result, sizeof result);
  }
}

}  // namespace platform
