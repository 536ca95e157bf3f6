#pragma once

#include <string>

#include "runtime/host/Rasteriser.h"

namespace platform {

/// Throws std::runtime_error when the file cannot be written.
void savePng(const rt::Image& image, const std::string& path);

}  // namespace platform
