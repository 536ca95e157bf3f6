#pragma once

#include <string>

namespace platform {

/// What came with the game: data/ beside the executable, or ../share/vorlo3 once installed.
/// Throws std::runtime_error when there is neither.
std::string dataFolder();

}  // namespace platform
