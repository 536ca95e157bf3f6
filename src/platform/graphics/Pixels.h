#pragma once

#include "runtime/host/Rasteriser.h"

namespace platform {

/// The smallest box of whole pixels around `box`.
rt::Rect wholePixels(const rt::Rect& box);
/// Transparent pixels that cover `box`.
rt::Image blankImage(const rt::Rect& box);
rt::Rect boxOf(const rt::Image& image);
void transformColors(rt::Image& image, const rt::ColorTransform& color);
/// With a transparent pixel all round, which gives a turned texture smooth edges.
rt::Image withMargin(const rt::Image& image);
/// A large opaque box around the image's middle; empty when the middle is not opaque.
rt::Rect opaqueCore(const rt::Image& image);
/// The pixels, no longer premultiplied.
std::vector<std::uint32_t> withStraightAlpha(const rt::Image& image);

}  // namespace platform
