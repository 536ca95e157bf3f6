#pragma once

#include <string>
#include <string_view>

namespace platform {

/// librsvg paints whatever has an `opacity` on a layer as large as the whole picture, which is most of what a
/// backdrop costs. A shape with only a fill or only a stroke needs none, so its opacity is moved there.
std::string withoutNeedlessLayers(std::string_view document);

/// Whether librsvg would paint some of it on a layer: an opacity, a mask or a clip sized to its object. Says
/// yes when in doubt.
bool paintsLayers(std::string_view document);

}  // namespace platform
