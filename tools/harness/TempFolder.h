#pragma once

#include <string>

namespace harness {

/// A new empty folder that goes with its owner. It lies in memory where it can, since saves wait for the
/// disk.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace harness
