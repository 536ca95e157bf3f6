#pragma once

#include "runtime/host/Rasteriser.h"

namespace platform {

// Both throw std::runtime_error if the drawing is not sound SVG.

rt::Rect measureSvg(const rt::Svg& drawing);
/// Every translucent group costs a layer as large as `target`, so keep that tight around the drawing.
void paintSvg(const rt::Svg& drawing, const rt::Matrix& matrix, rt::Image& target);

}  // namespace platform
