#include "platform/DiskSteps.h"

#include <filesystem>
#include <stdexcept>

namespace platform {

void DiskSteps::replaceFile(const std::string& path, std::string_view content) {
  // Always the same name, so that what a killed process leaves behind is used up by the next.
  const std::string draft = path + ".tmp";
  try {
    {
      const auto file = create(draft);
      file->write(content);
      file->sync();
    }
    rename(draft, path);
  } catch (const std::runtime_error&) {
    try {
      unlink(draft);
    } catch (const std::runtime_error&) {
      // The next replacement uses it up.
    }
    throw;
  }
  syncFolderOf(path);
}

void DiskSteps::removeFile(const std::string& path) {
  if (unlink(path)) syncFolderOf(path);
}

void DiskSteps::makeFolder(const std::string& path) {
  const std::filesystem::path folder(path);
  if (exists(path) || folder.parent_path() == folder) return;
  makeFolder(folder.parent_path().string());
  // A new folder is a new name in the one above it, which a power cut takes with all that the folder holds
  // unless that one is synced.
  if (mkdir(path)) syncFolderOf(path);
}

}  // namespace platform
