#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Timers.h"

namespace rt {

struct FileFacts {
  std::uint64_t size = 0;
  Millis modified = 0;
};

/// The files the game keeps. Whatever writes throws std::runtime_error on failure and leaves the target as it
/// was.
class Files {
 public:
  virtual ~Files() = default;

  /// Where the player's data lives.
  virtual std::string storageFolder() const = 0;
  /// What came with the game; read only.
  virtual std::string installFolder() const = 0;

  /// Nothing when there is no such file.
  virtual std::optional<FileFacts> facts(const std::string& path) const = 0;
  virtual std::optional<std::string> read(const std::string& path) const = 0;
  /// For a file too big to hold at once, such as a tune: it is read as it is played. Null when there is none.
  virtual std::unique_ptr<std::istream> open(const std::string& path) const = 0;
  /// The paths of the files in that folder and all below it, from the folder on; empty when there is none.
  virtual std::vector<std::string> list(const std::string& folder) const = 0;
  virtual std::uint64_t freeSpace(const std::string& folder) const = 0;

  /// All or nothing, even if the power fails half way.
  virtual void replace(const std::string& path, std::string_view content) = 0;
  virtual void remove(const std::string& path) = 0;
};

}  // namespace rt
