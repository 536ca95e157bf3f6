#pragma once

#include <vector>

#include "platform/graphics/Blending.h"
#include "runtime/host/Rasteriser.h"

namespace platform {

/// A picture rasterised at one scale and kept in small tiles. A tile of one colour has no texels, and one
/// that equals another shares them, so margins, panels and skies cost next to nothing to hold or to
/// draw.
class Sprite {
 public:
  /// A tile's texels repeat the first row and column of the next, so that filtering never has to leave it.
  static constexpr int kTileSide = Texels::kSide - 1;

  struct Tile {
    std::uint32_t color = 0;  ///< when it is plain
    int texelsAt = -1;        ///< among its band's words
    std::uint16_t band = 0;
    bool opaque = false;

    bool isPlain() const { return texelsAt < 0; }
    bool isClear() const { return isPlain() && color == 0; }
  };

  /// Clear until its bands are painted. `scale` is in texels a unit.
  Sprite(const rt::Picture& picture, double scale);

  /// A large picture is kept in bands: they fit the processor's cache, and threads can take one each.
  int bands() const { return (rows_ + rowsInBand_ - 1) / rowsInBand_; }
  /// How many bands to paint at once, as few as the painter allows and no more than the memory does.
  int bandsInPart(const rt::PartPainter& painter) const;
  /// From `first` up to `end`, all in one part. `painter` paints the picture at this sprite's scale.
  void paintBands(int first, int end, rt::PartPainter& painter);

  double scale() const { return scale_; }
  /// Unique to this sprite among all that were ever made: an address may be reused once a sprite is gone.
  std::uint64_t serial() const { return serial_; }
  /// In texels from the picture's origin. Its rim is clear, which gives a turned sprite smooth edges.
  const rt::Rect& box() const { return box_; }
  const Tile& tile(int column, int row) const { return tiles_[row * columns_ + column]; }
  Texels texelsOf(const Tile& tile) const { return {&words_[tile.band][tile.texelsAt]}; }
  /// Says no when in doubt. `area` is measured as `box` is.
  bool isOpaqueIn(const rt::Rect& area) const;

 private:
  double scale_;
  std::uint64_t serial_;
  rt::Rect box_;
  int columns_ = 0, rows_ = 0, rowsInBand_ = 1;
  void takeBand(int band, const rt::Image& image);

  std::vector<Tile> tiles_;
  /// One block for each band: thousands of small ones would leave the heap full of holes.
  std::vector<std::vector<std::uint32_t>> words_;
};

}  // namespace platform
