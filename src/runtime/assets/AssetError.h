#pragma once

#include <stdexcept>
#include <string>

namespace rt {

/// A place in an asset file.
struct SourceLine {
  std::string file;
  int line = 0;

  std::string text() const { return file + ":" + std::to_string(line); }
};

/// A mistake in the assets. The message begins with the file and line when there is one.
class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  AssetError(const SourceLine& where, const std::string& what) : runtime_error(where.text() + ": " + what) {}
};

}  // namespace rt
