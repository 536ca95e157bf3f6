/*
 * Finds the data from where the executable lies, whatever the working directory.
 */
#include "platform/DataFolder.h"

#include <filesystem>
#include <stdexcept>

namespace platform {

std::string dataFolder() {
  namespace fs = std::filesystem;
  const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
  // For /usr/bin/game the candidates are /usr/bin/data and /usr/share/vorlo3; the first with an
  // assets folder wins.
  const fs::path built = programs / "data", installed = programs.parent_path() / "share" / "vorlo3";
  for (const fs::path& folder : {built, installed}) {
    if (fs::is_directory(folder / "assets")) return folder.string();
  }
  throw std::runtime_error("the game's data is neither in " + built.string() + " nor in " +
                           installed.string());
}

}  // namespace platform
