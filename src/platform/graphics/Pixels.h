#pragma once

#include "runtime/host/Rasteriser.h"

namespace platform {

/// The smallest box of whole pixels around `box`.
rt::Rect wholePixels(const rt::Rect& box);
/// Transparent pixels that cover `box`.
rt::Image blankImage(const rt::Rect& box);
rt::Rect boxOf(const rt::Image& image);
void transformColors(rt::Image& image, const rt::ColorTransform& color);

}  // namespace platform
