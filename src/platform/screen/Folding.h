#pragma once

#include <array>

#include "runtime/host/Rasteriser.h"

namespace platform {

/// Along one side of an image, a run of equal rows or columns that is stored only once and stretched again
/// when drawn. It makes a panel or a button cost little more than its corners.
struct Fold {
  int length = 1;  ///< of the whole side
  int at = 0;      ///< the first line that is left out; two equal ones stand before it and one after
  int removed = 0;

  int kept() const { return length - removed; }
  /// The ends of the side and of the stretched part, as fractions of the whole and of what is kept.
  std::array<float, 4> stopsInWhole() const;
  std::array<float, 4> stopsInKept() const;
};

struct FoldedImage {
  Fold across, down;
  rt::Image image;
};

FoldedImage folded(const rt::Image& whole);
FoldedImage unfolded(rt::Image image);

}  // namespace platform
