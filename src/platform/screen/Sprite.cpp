#include "platform/screen/Sprite.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>

#include "platform/graphics/Pixels.h"

namespace platform {
namespace {

constexpr int kMostTilesInBand = 320;
// Each part that a drawing is painted in walks all of it: the court's largest sky takes 260 ms of a core in
// parts of 320 tiles, and 140 in 800. But each painting thread holds a part's pixels at once, and 1600 tiles
// raised the peak of memory by 4 MB.
constexpr int kMostTilesInPart = 800;

bool isOpaque(std::uint32_t texel) { return texel >= 0xff000000; }

int tilesOver(double texels) { return static_cast<int>(std::ceil(texels / Sprite::kTileSide)); }

/// Clear where the image ends.
Texels::Plain texelsAt(const rt::Image& image, int left, int top) {
  constexpr int kStride = Texels::kSide;
  Texels::Plain texels{};
  left -= image.left;
  top -= image.top;
  const int from = std::max(0, -left), to = std::min(kStride, image.width - left);
  for (int y = std::max(0, -top); from < to && y < std::min(kStride, image.height - top); ++y)
    std::copy_n(&image.pixels[(top + y) * image.width + left + from], to - from, &texels[y * kStride + from]);
  return texels;
}

}  // namespace

Sprite::Sprite(const rt::Picture& picture, double scale) : scale_(scale) {
  static std::atomic<std::uint64_t> made = 0;
  serial_ = ++made;
  const rt::Rect ink = wholePixels(rt::Matrix::scaling(scale, scale).map(picture.bounds()));
  if (ink.empty()) return;
  box_ = {ink.x - 1, ink.y - 1, ink.width + 2, ink.height + 2};
  columns_ = tilesOver(box_.width);
  rows_ = tilesOver(box_.height);
  rowsInBand_ = std::max(1, kMostTilesInBand / columns_);
  tiles_.resize(static_cast<std::size_t>(columns_) * rows_);
  words_.resize(bands());
}

int Sprite::bandsInPart(const rt::PartPainter& painter) const {
  const int tilesInBand = std::max(1, rowsInBand_ * columns_);  // none when it has no pixel
  return painter.prefersFewParts() ? std::max(1, kMostTilesInPart / tilesInBand) : 1;
}

void Sprite::paintBands(int first, int end, rt::PartPainter& painter) {
  const int firstRow = first * rowsInBand_, endRow = std::min(end * rowsInBand_, rows_);
  const rt::Rect area(box_.x, box_.y + firstRow * kTileSide, box_.width, (endRow - firstRow) * kTileSide + 1);
  const rt::Image image = painter.paint(area);
  for (int band = first; band < end; ++band) takeBand(band, image);
}

void Sprite::takeBand(int band, const rt::Image& image) {
  const int first = band * rowsInBand_, end = std::min(first + rowsInBand_, rows_);
  const int left = static_cast<int>(box_.x), top = static_cast<int>(box_.y);
  std::vector<std::uint32_t> words;
  std::map<std::vector<std::uint32_t>, int> known;
  for (int row = first; row < end; ++row) {
    for (int column = 0; column < columns_; ++column) {
      const Texels::Plain plain = texelsAt(image, left + column * kTileSide, top + row * kTileSide);
      Tile& made = tiles_[row * columns_ + column];
      if (std::equal(plain.begin() + 1, plain.end(), plain.begin())) {
        made = {.color = plain[0], .opaque = isOpaque(plain[0])};
        continue;
      }
      const auto [place, isNew] = known.try_emplace(Texels::packed(plain), static_cast<int>(words.size()));
      if (isNew) words.insert(words.end(), place->first.begin(), place->first.end());
      made = {0, place->second, static_cast<std::uint16_t>(band), std::ranges::all_of(plain, isOpaque)};
    }
  }
  words_[band] = words;  // a copy has no room to spare
}

bool Sprite::isOpaqueIn(const rt::Rect& area) const {
  // The filter reaches half a texel back.
  const rt::Rect inside{area.x - box_.x - 0.5, area.y - box_.y - 0.5, area.width, area.height};
  const rt::Rect tiles = wholePixels(rt::Matrix::scaling(1.0 / kTileSide, 1.0 / kTileSide).map(inside));
  if (tiles.empty() || tiles.x < 0 || tiles.y < 0 || tiles.right() > columns_ || tiles.bottom() > rows_)
    return false;
  for (auto row = static_cast<int>(tiles.y); row < tiles.bottom(); ++row) {
    for (auto column = static_cast<int>(tiles.x); column < tiles.right(); ++column) {
      if (!tile(column, row).opaque) return false;
    }
  }
  return true;
}

}  // namespace platform
