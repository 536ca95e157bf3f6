#pragma once

#include <memory>

#include "runtime/host/Files.h"

namespace platform {

class Descriptor;

/// The machine's own file system.
class PosixFiles : public rt::Files {
 public:
  /// Makes the storage folder if it can; if it cannot, the first write says so.
  PosixFiles(std::string storageFolder, std::string installFolder);
  ~PosixFiles() override;

  /// False while someone else has claimed the storage folder. A claim ends with this object or its process.
  [[nodiscard]] bool claimStorage();

  std::string storageFolder() const override { return storageFolder_; }
  std::string installFolder() const override { return installFolder_; }

  std::optional<rt::FileFacts> facts(const std::string& path) const override;
  std::optional<std::string> read(const std::string& path) const override;
  std::unique_ptr<std::istream> open(const std::string& path) const override;
  std::vector<std::string> list(const std::string& folder) const override;
  std::uint64_t freeSpace(const std::string& folder) const override;

  void replace(const std::string& path, std::string_view content) override;
  void remove(const std::string& path) override;

 private:
  std::string storageFolder_;
  std::string installFolder_;
  std::unique_ptr<Descriptor> claim_;
};

}  // namespace platform
