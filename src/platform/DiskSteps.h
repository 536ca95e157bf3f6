#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {

/// The steps out of which the files make a change that outlasts a power cut. `PosixFiles` takes them on the
/// machine's disk; a test can take them on a disk of its own, which forgets what was not synced. Whatever
/// fails throws std::runtime_error.
class DiskSteps {
 public:
  /// A file that is being written.
  class Draft {
   public:
    virtual ~Draft() = default;
    virtual void write(std::string_view content) = 0;
    virtual void sync() = 0;
  };

  virtual ~DiskSteps() = default;

  /// Replaces `path` all or nothing: the content is written beside it and synced, renamed over it, and the
  /// rename is synced.
  void replaceFile(const std::string& path, std::string_view content);
  /// A file that is not there is no failure.
  void removeFile(const std::string& path);
  /// Makes the folder and those above it that are missing. Fails quietly: the first write says so.
  void makeFolder(const std::string& path);

 protected:
  /// Creates the file, or empties it.
  virtual std::unique_ptr<Draft> create(const std::string& path) = 0;
  virtual void rename(const std::string& from, const std::string& to) = 0;
  /// False when there is no such file.
  virtual bool unlink(const std::string& path) = 0;
  /// False when it cannot be made; true when it is there already.
  virtual bool mkdir(const std::string& path) = 0;
  virtual bool exists(const std::string& path) const = 0;
  /// Makes the changes to the names in the folder that holds `path` outlast a power cut. The change has
  /// happened by then and some file systems cannot sync a folder, so a failure is not reported.
  virtual void syncFolderOf(const std::string& path) = 0;
};

}  // namespace platform
