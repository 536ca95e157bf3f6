#include "platform/screen/Painter.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr int kTexel = 1 << Walk::kFractionBits;
constexpr int kTile = Sprite::kTileSide * kTexel;
constexpr int kNever = 1 << 30;
/// Texels to a pixel. What is squashed further does not show, and its steps would overflow.
constexpr double kLongestStep = 4096;

std::int64_t fixed(double texels) {
  return static_cast<std::int64_t>(texels * kTexel + std::copysign(0.5, texels));
}

/// Where along one side of a sprite the pixels of a row fall, in the units of `Walk`.
class Axis {
 public:
  Axis(double start, double step, double size)
      : at_(fixed(start)), size_(fixed(size)), step_(static_cast<std::int32_t>(fixed(step))) {}

  bool isInside() const { return at_ >= 0 && at_ < size_; }
  int tile() const { return static_cast<int>(at_ / kTile); }
  Walk inTile() const { return {static_cast<std::uint32_t>(at_ % kTile), step_}; }
  void advance(int steps) { at_ += std::int64_t{step_} * steps; }

  int stepsToEnter() const {
    if (isInside()) return 0;
    const std::int64_t gap = at_ < 0 ? -at_ : at_ - size_ + 1, speed = at_ < 0 ? step_ : -step_;
    return speed > 0 ? static_cast<int>(std::min<std::int64_t>((gap + speed - 1) / speed, kNever)) : kNever;
  }
  int stepsToLeaveTile() const {
    const auto at = static_cast<int>(inTile().at);
    if (step_ == kTexel) return Sprite::kTileSide - at / kTexel;  // the usual case, without a division
    return step_ == 0 ? kNever : 1 + (step_ > 0 ? (kTile - 1 - at) / step_ : at / -step_);
  }

 private:
  std::int64_t at_, size_;
  std::int32_t step_;
};

/// `pixels` has room for a tile's side beyond its end: whole sides are quicker to write than odd counts.
void readTile(Row pixels, const Sprite& sprite, const Sprite::Tile& tile, Walk across, Walk down) {
  const bool oneToOne = across.step == kTexel && down.step == 0 && (across.at | down.at) % kTexel == 0;
  if (tile.isPlain()) {
    for (std::size_t i = 0; i < pixels.size(); i += Texels::kSide)
      std::fill_n(&pixels[i], Texels::kSide, tile.color);
  } else if (oneToOne) {
    const Texels texels = sprite.texelsOf(tile);
    const std::uint8_t* name = &texels.names()[down.at / kTexel * Texels::kSide + across.at / kTexel];
    for (std::uint32_t& pixel : pixels) pixel = texels.colors()[*name++];
  } else {
    sample(pixels, sprite.texelsOf(tile), across, down);
  }
}

void tintAndFade(const rt::Paint& paint, Row pixels) {
  transformColors(pixels, paint.color);
  fade(pixels, paint.alpha);
}

/// Lays the stretch of `line` from `from` to `to`, tinted and faded, on the same pixels of `target`.
void layInked(Row target, Row line, int from, int to, const rt::Paint& paint, bool opaque) {
  if (from == to) return;
  const Row inked = line.subspan(from, to - from);
  tintAndFade(paint, inked);
  if (opaque && paint.alpha >= 1) {
    std::ranges::copy(inked, &target[from]);
  } else {
    layOver(target.subspan(from, inked.size()), inked.data());
  }
}

/// Walks through the tiles under the row, gathering each inked stretch in `line` before it is laid on.
void drawRow(Row target, Row line, const Sprite& sprite, const rt::Paint& paint, Axis across, Axis down) {
  const int end = static_cast<int>(target.size());
  int x = 0;
  const auto advance = [&](int steps) {
    x += steps;
    across.advance(steps);
    down.advance(steps);
  };
  advance(std::max(across.stepsToEnter(), down.stepsToEnter()));

  int inkedFrom = x;
  bool opaque = true;
  const auto layOn = [&] { layInked(target, line, inkedFrom, x, paint, opaque); };
  while (x < end && across.isInside() && down.isInside()) {
    const Sprite::Tile& tile = sprite.tile(across.tile(), down.tile());
    const int steps = std::min({across.stepsToLeaveTile(), down.stepsToLeaveTile(), end - x});
    if (tile.isClear()) {
      layOn();
      inkedFrom = x + steps;
      opaque = true;
    } else {
      opaque &= tile.opaque;
      readTile(line.subspan(x, steps), sprite, tile, across.inTile(), down.inTile());
    }
    advance(steps);
  }
  layOn();
}

/// The same as `drawRow` where each pixel is one texel, `step` texels right of the last, with no filtering.
/// An opaque tile is read straight into the row when nothing is to be done to it.
void drawCopiedRow(Row target, Row line, const Sprite& sprite, const rt::Paint& paint, int texelX, int step,
                   int texelY) {
  constexpr int kSide = Sprite::kTileSide;
  const auto width = static_cast<int>(sprite.box().width), height = static_cast<int>(sprite.box().height);
  if (texelY < 0 || texelY >= height) return;
  const bool asTheyAre = paint.alpha >= 1 && paint.color == rt::ColorTransform{};
  const int end = std::min(static_cast<int>(target.size()), step > 0 ? width - texelX : texelX + 1);
  int x = std::max(0, step > 0 ? -texelX : texelX - width + 1), inkedFrom = x;
  bool opaque = true;
  const auto layOn = [&] { layInked(target, line, inkedFrom, x, paint, opaque); };
  while (x < end) {
    const int at = texelX + step * x, inTile = at % kSide;
    const int count = std::min(step > 0 ? kSide - inTile : inTile + 1, end - x);
    const Sprite::Tile& tile = sprite.tile(at / kSide, texelY / kSide);
    const bool straight = tile.opaque && asTheyAre;
    if (tile.isClear() || straight) {
      layOn();
      inkedFrom = x + count;
      opaque = true;
    }
    if (!tile.isClear()) {
      opaque &= tile.opaque;
      const Row read = (straight ? target : line).subspan(x, count);
      if (tile.isPlain()) {
        std::ranges::fill(read, tile.color);
      } else {
        const Texels texels = sprite.texelsOf(tile);
        const std::uint8_t* name = &texels.names()[texelY % kSide * Texels::kSide + inTile];
        for (std::uint32_t& pixel : read) {
          pixel = texels.colors()[*name];
          name += step;
        }
      }
    }
    x += count;
  }
  layOn();
}

bool isWhole(double value) { return value == std::floor(value); }

}  // namespace

Painter::Painter(PixelView target, const rt::Rect& clip)
    : target_(target),
      clip_(clip),
      left_(static_cast<int>(clip.x)),
      top_(static_cast<int>(clip.y)),
      width_(static_cast<int>(clip.width)),
      bottom_(static_cast<int>(clip.bottom())) {}

Row Painter::row(int y) const { return {target_.row(y) + left_, static_cast<std::size_t>(width_)}; }

Row Painter::scratch(std::size_t size) const {
  if (scratch_.size() < size) scratch_.resize(size);
  return Row(scratch_).first(size);
}

void Painter::fill(rt::Rgb color, const rt::Paint& paint) const {
  const Row line = scratch(width_);
  std::ranges::fill(line, 0xff000000 | color);
  tintAndFade(paint, line);
  for (int y = top_; y < bottom_; ++y) {
    if (paint.alpha < 1) {
      layOver(row(y), line.data());
    } else {
      std::ranges::copy(line, row(y).begin());
    }
  }
}

void Painter::draw(const Sprite& sprite, const rt::Paint& paint, int fromX) const {
  const rt::Rect& box = sprite.box();
  // From the middle of a pixel to the texel whose middle is above and left of it.
  const rt::Matrix toTexels = rt::Matrix::translation(-box.x - 0.5, -box.y - 0.5) * paint.matrix.inverted();
  if (toTexels.magnification() > kLongestStep) return;

  const Row line = scratch(width_ + Texels::kSide);
  const bool copied =
      toTexels.b == 0 && toTexels.c == 0 && std::abs(toTexels.a) == 1 && std::abs(toTexels.d) == 1;
  for (int y = top_; y < bottom_; ++y) {
    const rt::Point start = toTexels.map(rt::Point{fromX + 0.5, y + 0.5});
    if (copied && isWhole(start.x) && isWhole(start.y)) {
      const auto step = static_cast<int>(toTexels.a);
      drawCopiedRow(row(y), line, sprite, paint, static_cast<int>(start.x) + step * (left_ - fromX), step,
                    static_cast<int>(start.y));
      continue;
    }
    Axis across(start.x, toTexels.a, box.width), down(start.y, toTexels.b, box.height);
    across.advance(left_ - fromX);
    down.advance(left_ - fromX);
    drawRow(row(y), line, sprite, paint, across, down);
  }
}

void Painter::drawThrough(rt::Image content, const rt::Image& mask) const {
  cut(content.pixels, mask.pixels.data());
  for (int y = top_; y < bottom_; ++y) layOver(row(y), &content.pixels[std::size_t(y - top_) * width_]);
}

}  // namespace platform
