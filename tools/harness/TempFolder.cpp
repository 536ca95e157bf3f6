/*
 * Makes a uniquely named folder, trying shared memory before the system's temporary directory.
 */
#include "harness/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace harness {

TempFolder::TempFolder() {
  for (const auto& parent : {std::filesystem::path("/dev/shm"), std::filesystem::temp_directory_path()}) {
    path_ = parent / "vorlo3-XXXXXX";
    // `mkdtemp` writes the chosen name over the X's in `path_`.
    if (mkdtemp(path_.data())) return;
  }
  throw std::runtime_error("cannot make a temporary folder");
}

TempFolder::~TempFolder() {
  // Keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace harness
