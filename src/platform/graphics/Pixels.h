#pragma once

#include "runtime/host/Rasteriser.h"

namespace platform {

/// The smallest box of whole pixels around `box`.
rt::Rect wholePixels(const rt::Rect& box);
/// Transparent pixels that cover `box`.
rt::Image blankImage(const rt::Rect& box);
rt::Rect boxOf(const rt::Image& image);
/// The pixels, no longer premultiplied.
std::vector<std::uint32_t> withStraightAlpha(const rt::Image& image);

}  // namespace platform
