#pragma once

#include <string>

#include "runtime/host/Rasteriser.h"

namespace platform {

/// The bytes of a PNG file.
std::string encodePng(const rt::Image& image);
/// Throws std::runtime_error when the file cannot be written.
void savePng(const rt::Image& image, const std::string& path);

}  // namespace platform
