#pragma once

#include <sqlite3.h>

#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "platform/DiskSteps.h"
#include "runtime/host/Files.h"

namespace vorlo {

/// A disk in memory whose power can be cut. It keeps for every file what was synced apart from what was
/// written since, its time too, and for every folder the names that were synced apart from the changes to
/// them since. The power goes before a given change (a write, truncation, sync, new name, rename or removal):
/// the game may go on, but nothing that it does after that reaches the disk. When the power comes back,
/// whatever had not been synced is kept, lost or torn in 512-byte pieces, as a seed decides.
///
/// It holds the game's files, its own file steps take the place of the machine's, and while a `Vfs` lives,
/// SQLite works on it too, syncing as it does on the machine.
class PowerCutDisk : public rt::Files, public platform::DiskSteps {
 public:
  static constexpr const char* kStorage = "/data/vorlo3";
  static constexpr const char* kInstall = "/game";

  /// The install folder holds an empty master. The storage folder is not there until the first `boot`.
  explicit PowerCutDisk(std::uint64_t clockSeed);

  /// Makes the storage folder, as the game does each time it starts.
  void boot() { makeFolder(kStorage); }

  std::string storageFolder() const override { return kStorage; }
  std::string installFolder() const override { return kInstall; }
  std::optional<rt::FileFacts> facts(const std::string& path) const override;
  std::optional<std::string> read(const std::string& path) const override;
  std::unique_ptr<std::istream> open(const std::string& path) const override;
  std::vector<std::string> list(const std::string& folder) const override;
  std::uint64_t freeSpace(const std::string&) const override { return 1'000'000'000; }
  void replace(const std::string& path, std::string_view content) override { replaceFile(path, content); }
  void remove(const std::string& path) override { removeFile(path); }

  /// So many changes have been made since the disk was made.
  std::uint64_t changes() const;
  /// The power goes before change number `change`, counted from 0.
  void cutBefore(std::uint64_t change);
  bool isCut() const;
  /// The change before which the power went, for a failure to name.
  std::string cutAt() const;
  /// What was synced before the cut is there, and what was not is as `random` decides; then all of it counts
  /// as synced. Nothing may be open.
  void powerBack(std::mt19937_64& random);
  /// The same, with all that was not synced lost.
  void powerBack();

  /// Scribbles over the start of a file, as a bad sector might: at once, for good and leaving its time as it
  /// was.
  void scribble(const std::string& path);

  /// Has SQLite keep its files on the disk for as long as it lives.
  class Vfs {
   public:
    explicit Vfs(PowerCutDisk& disk);
    ~Vfs();
    Vfs(const Vfs&) = delete;
    Vfs& operator=(const Vfs&) = delete;

   private:
    sqlite3_vfs vfs_{};
  };

 protected:
  std::unique_ptr<Draft> create(const std::string& path) override;
  void rename(const std::string& from, const std::string& to) override;
  bool unlink(const std::string& path) override;
  bool mkdir(const std::string& path) override;
  bool exists(const std::string& path) const override;
  void syncFolderOf(const std::string& path) override;

 private:
  friend struct SqliteFile;
  class DraftFile;

  /// A write, or with no bytes a truncation.
  struct Change {
    std::uint64_t offset;
    std::optional<std::string> bytes;
  };
  struct File {
    std::string path;  ///< the name it was made with, for `cutAt`
    std::string synced, content;
    std::vector<Change> unsynced;
    rt::Millis syncedModified = 0, modified = 0;
  };
  /// Each change to the names sets or removes some of them at once, as a rename does.
  using NameChange = std::map<std::string, std::optional<int>>;
  struct Folder {
    std::string path;
    std::map<std::string, int> synced, names;
    std::vector<NameChange> unsynced;
  };
  using Node = std::variant<File, Folder>;
  /// SQLite's locks on a file, held by its open files.
  struct Locks {
    std::set<const void*> shared;
    const void* reserved = nullptr;
    const void* pending = nullptr;
    const void* exclusive = nullptr;
  };

  void powerBack(std::mt19937_64* random);
  // All of these expect the mutex to be held.
  void change(const char* what, const std::string& path);
  std::optional<int> find(const std::string& path) const;
  /// The folder that would hold `path`, and the name in it.
  std::optional<std::pair<int, std::string>> place(const std::string& path) const;
  static void apply(std::map<std::string, int>& names, const NameChange& change);
  void changeNames(Folder& folder, const NameChange& change);
  /// The folder that held it; nothing when there was no such name.
  std::optional<int> removeName(const std::string& path);
  int newFile(const std::string& path);
  void write(int file, std::uint64_t offset, std::string_view bytes);
  void truncate(int file, std::uint64_t size);
  /// With its time, as fsync does; else as fdatasync, after which a cut may still take the time back.
  void sync(int file, bool withTime);
  void syncFolder(int folder);
  File& file(int node) { return std::get<File>(nodes_.at(node)); }

  mutable std::mutex mutex_;
  std::map<int, Node> nodes_;  ///< 0 is the root
  int nextNode_ = 1;
  std::map<int, Locks> locks_;
  int openFiles_ = 0;
  std::uint64_t changes_ = 0;
  std::optional<std::uint64_t> cutBefore_;
  std::optional<std::map<int, Node>> cut_;
  std::string cutAt_;
  /// File times: whole milliseconds, which a busy game may leave the same for a few changes.
  rt::Millis now_ = 1'700'000'000'000;
  std::mt19937 clock_;
};

}  // namespace vorlo
