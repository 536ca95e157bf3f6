/*
 * Keeps a whole disk in memory and works out what could be left of it after a power cut. Files and
 * folders are numbered nodes, each with its present state, its last synced state and the changes
 * made since. Each operation that alters the disk first passes through `change`, which counts it
 * and copies all nodes when the chosen number comes up; the program then runs on unaware, and
 * `powerBack` builds the surviving disk from that copy. SQLite reaches the same nodes through
 * `Vfs` and `SqliteFile`. Public methods take the mutex, while the private helpers they call
 * expect it to be held.
 */
#include "game/saves/PowerCutDisk.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace vorlo {
namespace {

// The unit in which a torn write is kept, lost or garbled.
constexpr std::uint64_t kPiece = 512;

/// Paths here are absolute, without a dot or a doubled slash.
std::string parentOf(const std::string& path) { return path.substr(0, path.rfind('/')); }
// For "/data/a.db" the two give "/data" and "a.db". For "/data" the parent is the empty string,
// which `find` takes for the root.
std::string nameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// Writing past the end fills the gap with zero bytes: 3 bytes at offset 10 of an empty file make
// it 13 long, the first 10 of them zero.
void put(std::string& content, std::uint64_t offset, std::string_view bytes) {
  if (content.size() < offset + bytes.size()) content.resize(offset + bytes.size());
  std::copy(bytes.begin(), bytes.end(), content.begin() + static_cast<std::ptrdiff_t>(offset));
}

// What becomes of a node's unsynced changes: all survive, none does, or it is decided change by
// change.
enum class Fate { Kept, Lost, Torn };

// Without a generator everything unsynced is lost, the one outcome that is the same on each run.
Fate fateOf(std::mt19937_64* random) { return random ? static_cast<Fate>((*random)() % 3) : Fate::Lost; }

}  // namespace

// A file written from start to end, each write going behind the last. It holds the node's number
// and not its path, so a rename does not part it from its file. Its `sync` makes the time durable
// too, which SQLite's does not.
class PowerCutDisk::DraftFile final : public Draft {
 public:
  DraftFile(PowerCutDisk& disk, int node) : disk_(disk), node_(node) {}

  void write(std::string_view content) override {
    const std::lock_guard lock(disk_.mutex_);
    disk_.write(node_, disk_.file(node_).content.size(), content);
  }
  void sync() override {
    const std::lock_guard lock(disk_.mutex_);
    disk_.sync(node_, true);
  }

 private:
  PowerCutDisk& disk_;
  int node_;
};

PowerCutDisk::PowerCutDisk(std::uint64_t clockSeed)
    : clock_(static_cast<std::mt19937::result_type>(clockSeed)) {
  nodes_.emplace(0, Folder{.path = "/"});
  mkdir("/data");
  mkdir(kInstall);
  const std::string master = std::string(kInstall) + "/vorlo3DB_Master.db";
  DraftFile(*this, newFile(master)).sync();
  // `syncFolderOf` syncs the folder that holds the path: the root for "/data", the install folder
  // for the master file.
  syncFolderOf("/data");
  syncFolderOf(master);
  // Setting up is not counted, so `cutBefore(0)` on a new disk cuts ahead of the first change its
  // user makes.
  changes_ = 0;
}

std::optional<rt::FileFacts> PowerCutDisk::facts(const std::string& path) const {
  const std::lock_guard lock(mutex_);
  const auto node = find(path);
  if (!node) return std::nullopt;
  const auto* file = std::get_if<File>(&nodes_.at(*node));
  // A folder gives default facts, to tell it from a path where there is nothing.
  if (!file) return rt::FileFacts{};
  return rt::FileFacts{.size = file->content.size(), .modified = file->modified};
}

std::optional<std::string> PowerCutDisk::read(const std::string& path) const {
  const std::lock_guard lock(mutex_);
  const auto node = find(path);
  const File* file = node ? std::get_if<File>(&nodes_.at(*node)) : nullptr;
  return file ? std::optional(file->content) : std::nullopt;
}

std::unique_ptr<std::istream> PowerCutDisk::open(const std::string& path) const {
  const auto content = read(path);
  // The stream reads a copy, so later changes to the file do not show in it.
  return content ? std::make_unique<std::istringstream>(*content) : nullptr;
}

std::vector<std::string> PowerCutDisk::list(const std::string& folder) const {
  const std::lock_guard lock(mutex_);
  std::vector<std::string> paths;
  const auto start = find(folder);
  if (!start) return paths;
  // Collects files by their path relative to `folder`, as "a/b.db", in the order of their names.
  // An empty folder adds nothing, and a path that is a file gives an empty list.
  const auto walk = [&](const auto& self, int node, const std::string& prefix) -> void {
    const auto* inside = std::get_if<Folder>(&nodes_.at(node));
    if (!inside) return paths.push_back(prefix);
    for (const auto& [name, child] : inside->names)
      self(self, child, prefix.empty() ? name : prefix + "/" + name);
  };
  if (std::holds_alternative<Folder>(nodes_.at(*start))) walk(walk, *start, "");
  return paths;
}

std::uint64_t PowerCutDisk::changes() const {
  const std::lock_guard lock(mutex_);
  return changes_;
}

void PowerCutDisk::cutBefore(std::uint64_t change) {
  const std::lock_guard lock(mutex_);
  // The number is compared with the count since the disk was made, which `powerBack` does not
  // restart; to cut at the third change from now, pass `changes() + 2`. A copy from an earlier cut
  // is dropped.
  cutBefore_ = change;
  cut_.reset();
}

bool PowerCutDisk::isCut() const {
  const std::lock_guard lock(mutex_);
  return cut_.has_value();
}

std::string PowerCutDisk::cutAt() const {
  const std::lock_guard lock(mutex_);
  return cutAt_;
}

void PowerCutDisk::powerBack(std::mt19937_64& random) { powerBack(&random); }

void PowerCutDisk::powerBack() { powerBack(nullptr); }

void PowerCutDisk::powerBack(std::mt19937_64* seeded) {
  const std::lock_guard lock(mutex_);
  // An open SQLite file holds a node number that may not exist on the disk that comes back, so the
  // program must have closed them all, as if it had died.
  if (openFiles_ != 0) throw std::logic_error("a file is still open");
  // After a cut, all that the program did later is thrown away with `nodes_`. Without one, the
  // power fails now.
  std::map<int, Node> left = cut_ ? std::move(*cut_) : nodes_;
  // Reads through `seeded` without a check, so it may be called only where a generator was given.
  // `Torn` cannot come up without one.
  const auto random = [seeded] { return (*seeded)(); };
  for (auto& [id, node] : left) {
    if (auto* folder = std::get_if<Folder>(&node)) {
      // A file system keeps the changes to a folder in order, so some of the first of them may be there.
      const auto count = folder->unsynced.size();
      const auto fate = fateOf(seeded);
      // With three unsynced changes, a torn folder keeps the first 0, 1, 2 or 3. A rename is a
      // single change, so its new name never appears without the old one going.
      const std::size_t kept = fate == Fate::Kept ? count : fate == Fate::Lost ? 0 : random() % (count + 1);
      for (std::size_t change = 0; change < kept; ++change) apply(folder->synced, folder->unsynced[change]);
      folder->names = folder->synced;
      folder->unsynced.clear();
      continue;
    }
    auto& file = std::get<File>(node);
    const auto fate = fateOf(seeded);
    if (fate != Fate::Kept) {
      // The rebuilding starts from the last synced content and lays the surviving changes over it
      // in their order.
      std::string content = file.synced;
      for (const Change& change : file.unsynced) {
        if (fate == Fate::Lost) break;
        // A change without bytes is a truncation, its offset being the new length. It either
        // happened or did not.
        if (!change.bytes) {
          if (random() % 2 != 0) content.resize(change.offset);
          continue;
        }
        // Each piece of a write may have been written, or not, or be left garbled.
        const std::uint64_t end = change.offset + change.bytes->size();
        // Starts at the piece that holds the first byte. A write of 600 bytes at 700 ends at 1300
        // and is split into 700 to 1024 and 1024 to 1300, each with a fate of its own.
        for (std::uint64_t piece = change.offset / kPiece * kPiece; piece < end; piece += kPiece) {
          const std::uint64_t from = std::max(piece, change.offset), to = std::min(piece + kPiece, end);
          std::string bytes = change.bytes->substr(from - change.offset, to - from);
          const auto what = random() % 3;
          // 0 leaves what was there before, 1 puts random bytes in its place, and 2 lets the piece
          // arrive whole.
          if (what == 0) continue;
          if (what == 1)
            std::generate(bytes.begin(), bytes.end(), [&] { return static_cast<char>(random()); });
          put(content, from, bytes);
        }
      }
      // The new length may have reached the disk before what fills it.
      if (fate == Fate::Torn && random() % 4 == 0 && content.size() < file.content.size())
        content.resize(file.content.size());
      file.content = std::move(content);
    }
    // The time is decided apart from the content, so new content can come back with an old time,
    // or the reverse.
    if (!seeded || random() % 2 == 0) file.modified = file.syncedModified;
    // What came through is now the durable state, and a second cut can no longer take it away.
    file.synced = file.content;
    file.syncedModified = file.modified;
    file.unsynced.clear();
  }
  nodes_ = std::move(left);
  // Locks belong to the process that died with the power, not to the disk.
  locks_.clear();
  cutBefore_.reset();
  cut_.reset();
  now_ += 60'000;  // the time it takes to start again
}

void PowerCutDisk::scribble(const std::string& path) {
  const std::lock_guard lock(mutex_);
  File& damaged = file(find(path).value());
  // Both states are damaged, so a power cut does not heal the file. It is not counted as a change,
  // and a file shorter than 100 bytes grows to 100.
  for (std::string* content : {&damaged.content, &damaged.synced}) put(*content, 0, std::string(100, 'x'));
}

std::unique_ptr<platform::DiskSteps::Draft> PowerCutDisk::create(const std::string& path) {
  const std::lock_guard lock(mutex_);
  auto node = find(path);
  if (node && !std::holds_alternative<File>(nodes_.at(*node))) throw std::runtime_error("a folder: " + path);
  if (node) {
    // The file is emptied in place and keeps its node, so its old content is still what a cut may
    // bring back until the draft is synced.
    truncate(*node, 0);
  } else {
    node = newFile(path);
  }
  return std::make_unique<DraftFile>(*this, *node);
}

void PowerCutDisk::rename(const std::string& from, const std::string& to) {
  const std::lock_guard lock(mutex_);
  const auto node = find(from);
  const auto target = place(to);
  // Only within one folder, because there both names change in a single entry of its list and
  // cannot be torn apart.
  if (!node || !target || parentOf(from) != parentOf(to)) throw std::runtime_error("cannot rename " + from);
  change("rename to", to);
  changeNames(std::get<Folder>(nodes_.at(target->first)),
              {{target->second, *node}, {nameOf(from), std::nullopt}});
  // A file's content and its folder's names are synced separately, so after a cut the new name can
  // lead to a file that has lost its unsynced content. The path is kept up to date for the text of
  // `cutAt`.
  if (auto* renamed = std::get_if<File>(&nodes_.at(*node))) renamed->path = to;
}

bool PowerCutDisk::unlink(const std::string& path) {
  const std::lock_guard lock(mutex_);
  return removeName(path).has_value();
}

bool PowerCutDisk::mkdir(const std::string& path) {
  const std::lock_guard lock(mutex_);
  // Anything already at the path counts as success and as no change. A missing parent folder gives
  // false.
  if (find(path)) return true;
  const auto where = place(path);
  if (!where) return false;
  change("creation of", path);
  const int node = nextNode_++;
  nodes_.emplace(node, Folder{.path = path});
  changeNames(std::get<Folder>(nodes_.at(where->first)), {{where->second, node}});
  return true;
}

bool PowerCutDisk::exists(const std::string& path) const {
  const std::lock_guard lock(mutex_);
  return find(path).has_value();
}

void PowerCutDisk::syncFolderOf(const std::string& path) {
  const std::lock_guard lock(mutex_);
  if (const auto where = place(path)) syncFolder(where->first);
}

void PowerCutDisk::change(const char* what, const std::string& path) {
  // Callers come here after their checks and before they alter anything, so a refused operation is
  // not counted and the copy shows the disk without the change. An unset `cutBefore_` equals no
  // number.
  if (changes_++ == cutBefore_) {
    cut_ = nodes_;
    cutAt_ = std::string(what) + " " + path;
  }
  // Time moves at about one change in four, so neighbouring changes often share a time, as on a
  // disk with coarse file times.
  now_ += clock_() % 4 == 0 ? 1 : 0;
}

std::optional<int> PowerCutDisk::find(const std::string& path) const {
  int node = 0;
  // For "/data/a" the names are cut out at 1 to 5 and at 6 to 7. The empty path and "/" skip the
  // loop and give node 0, the root; a file in the middle of the path ends the search.
  for (std::size_t from = 1, to = 0; from < path.size(); from = to + 1) {
    to = std::min(path.find('/', from), path.size());
    const auto* folder = std::get_if<Folder>(&nodes_.at(node));
    if (!folder) return std::nullopt;
    const auto found = folder->names.find(path.substr(from, to - from));
    if (found == folder->names.end()) return std::nullopt;
    node = found->second;
  }
  return node;
}

// Where a name is or could be entered: the parent folder's node and the last name. The name itself
// need not exist.
std::optional<std::pair<int, std::string>> PowerCutDisk::place(const std::string& path) const {
  const auto folder = find(parentOf(path));
  if (!folder || !std::holds_alternative<Folder>(nodes_.at(*folder))) return std::nullopt;
  return std::pair(*folder, nameOf(path));
}

void PowerCutDisk::apply(std::map<std::string, int>& names, const NameChange& change) {
  for (const auto& [name, node] : change) {
    if (node) {
      names[name] = *node;
    } else {
      names.erase(name);
    }
  }
}

// The names change at once for the running program, while the list keeps the change for
// `powerBack` until the folder is synced.
void PowerCutDisk::changeNames(Folder& folder, const NameChange& change) {
  apply(folder.names, change);
  folder.unsynced.push_back(change);
}

std::optional<int> PowerCutDisk::removeName(const std::string& path) {
  const auto where = place(path);
  if (!where || !find(path)) return std::nullopt;
  change("removal of", path);
  // Only the name goes. The node stays, so a file that is still open can be read and written, as
  // on Unix. The folder's node is returned for a caller that wants to sync it.
  changeNames(std::get<Folder>(nodes_.at(where->first)), {{where->second, std::nullopt}});
  return where->first;
}

int PowerCutDisk::newFile(const std::string& path) {
  const auto where = place(path);
  if (!where) throw std::runtime_error("no folder for " + path);
  change("creation of", path);
  const int node = nextNode_++;
  nodes_.emplace(node, File{.path = path, .syncedModified = now_, .modified = now_});
  // The name is unsynced even if the file is synced later; until its folder is synced too, a cut
  // can leave the content without a name.
  changeNames(std::get<Folder>(nodes_.at(where->first)), {{where->second, node}});
  return node;
}

void PowerCutDisk::write(int node, std::uint64_t offset, std::string_view bytes) {
  File& written = file(node);
  change("write to", written.path);
  put(written.content, offset, bytes);
  // The bytes are copied, since the caller's buffer need not outlive the call.
  written.unsynced.push_back({offset, std::string(bytes)});
  written.modified = now_;
}

void PowerCutDisk::truncate(int node, std::uint64_t size) {
  File& cut = file(node);
  change("truncation of", cut.path);
  cut.content.resize(size);
  cut.unsynced.push_back({size, std::nullopt});
  cut.modified = now_;
}

void PowerCutDisk::sync(int node, bool withTime) {
  File& synced = file(node);
  // A sync counts as a change as well, so the power can fail just ahead of it, with everything
  // written and nothing durable.
  change("sync of", synced.path);
  synced.synced = synced.content;
  if (withTime) synced.syncedModified = synced.modified;
  synced.unsynced.clear();
}

void PowerCutDisk::syncFolder(int node) {
  auto& folder = std::get<Folder>(nodes_.at(node));
  change("sync of the folder", folder.path);
  folder.synced = folder.names;
  folder.unsynced.clear();
}

// SQLite's files, as its own files on the machine behave: a new journal syncs its folder the first time that
// it is synced, and the journal's removal does when SQLite asks for it. SQLite syncs only what a file holds
// and how long it is, as fdatasync does, and not its time.
struct SqliteFile {
  // Has to be the first member, as SQLite hands back a pointer to it that `of` turns into the
  // whole object.
  sqlite3_file base;
  PowerCutDisk* disk;
  int node;
  bool syncsFolder;
  bool temporary;
  std::string path;
  int level;

  static PowerCutDisk& diskOf(sqlite3_vfs* vfs) { return *static_cast<PowerCutDisk*>(vfs->pAppData); }
  static SqliteFile& of(sqlite3_file* file) { return *reinterpret_cast<SqliteFile*>(file); }
  // Held by node, so all open handles of one file meet in the same locks.
  PowerCutDisk::Locks& locks() { return disk->locks_[node]; }

  static int open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* base, int flags, int* outFlags) {
    auto& disk = diskOf(vfs);
    const std::lock_guard guard(disk.mutex_);
    // Set before any return, because SQLite calls `xClose` on a file whose opening failed if the
    // methods are not null.
    base->pMethods = nullptr;
    const bool temporary = !name || (flags & SQLITE_OPEN_DELETEONCLOSE) != 0;
    std::optional<int> node;
    if (temporary) {
      // A temporary file gets a node but no name, so no path leads to it, and `close` erases it.
      node = disk.nextNode_++;
      disk.nodes_.emplace(*node, PowerCutDisk::File{});
    } else {
      node = disk.find(name);
      const bool create = (flags & SQLITE_OPEN_CREATE) != 0;
      // An exclusive creation must fail when the file is already there.
      if (node && create && (flags & SQLITE_OPEN_EXCLUSIVE) != 0) return SQLITE_CANTOPEN;
      if (node && !std::holds_alternative<PowerCutDisk::File>(disk.nodes_.at(*node))) return SQLITE_CANTOPEN;
      if (!node && (!create || !disk.place(name))) return SQLITE_CANTOPEN;
      if (!node) node = disk.newFile(name);
    }
    const bool journal =
        (flags & (SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_SUPER_JOURNAL | SQLITE_OPEN_WAL)) != 0;
    // Built in memory that SQLite allocates by `szOsFile`, so `close` has to call the destructor
    // by hand to free the path.
    new (base) SqliteFile{.base = {&kMethods},
                          .disk = &disk,
                          .node = *node,
                          .syncsFolder = journal && (flags & SQLITE_OPEN_CREATE) != 0,
                          .temporary = temporary,
                          .path = name ? name : "",
                          .level = SQLITE_LOCK_NONE};
    ++disk.openFiles_;
    if (outFlags) *outFlags = flags;
    return SQLITE_OK;
  }

  static int remove(sqlite3_vfs* vfs, const char* name, int syncFolder) {
    auto& disk = diskOf(vfs);
    const std::lock_guard guard(disk.mutex_);
    const auto folder = disk.removeName(name);
    if (!folder) return SQLITE_IOERR_DELETE_NOENT;
    if (syncFolder) disk.syncFolder(*folder);
    return SQLITE_OK;
  }

  static int access(sqlite3_vfs* vfs, const char* name, int flags, int* result) {
    auto& disk = diskOf(vfs);
    const std::lock_guard guard(disk.mutex_);
    const auto node = disk.find(name);
    const auto* file = node ? std::get_if<PowerCutDisk::File>(&disk.nodes_.at(*node)) : nullptr;
    // As on the machine, an empty file does not count as there.
    *result = node && (flags != SQLITE_ACCESS_EXISTS || !file || !file->content.empty());
    return SQLITE_OK;
  }

  static int fullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    // The name is passed on as it is, so paths must come in absolute, as `find` needs them.
    sqlite3_snprintf(size, out, "%s", name);
    return SQLITE_OK;
  }

  static int close(sqlite3_file* base) {
    auto& file = of(base);
    {
      const std::lock_guard guard(file.disk->mutex_);
      // The overload that takes a `SqliteFile` does not lock the mutex, which is already held
      // here.
      unlock(file, SQLITE_LOCK_NONE);
      --file.disk->openFiles_;
      if (file.temporary) file.disk->nodes_.erase(file.node);
    }
    file.~SqliteFile();
    return SQLITE_OK;
  }

  static int read(sqlite3_file* base, void* out, int amount, sqlite3_int64 offset) {
    auto& file = of(base);
    const std::lock_guard guard(file.disk->mutex_);
    const std::string& content = file.disk->file(file.node).content;
    const auto from = std::min<std::uint64_t>(static_cast<std::uint64_t>(offset), content.size());
    const auto count = std::min<std::uint64_t>(static_cast<std::uint64_t>(amount), content.size() - from);
    std::memcpy(out, content.data() + from, count);
    if (count == static_cast<std::uint64_t>(amount)) return SQLITE_OK;
    // SQLite requires the rest of a short read to be zeroed. Reading 16 bytes at 90 from a file of
    // 100 copies 10, clears 6 and reports the short read.
    std::memset(static_cast<char*>(out) + count, 0, static_cast<std::size_t>(amount) - count);
    return SQLITE_IOERR_SHORT_READ;
  }

  static int write(sqlite3_file* base, const void* bytes, int amount, sqlite3_int64 offset) {
    auto& file = of(base);
    const std::lock_guard guard(file.disk->mutex_);
    file.disk->write(file.node, static_cast<std::uint64_t>(offset),
                     {static_cast<const char*>(bytes), static_cast<std::size_t>(amount)});
    return SQLITE_OK;
  }

  static int truncate(sqlite3_file* base, sqlite3_int64 size) {
    auto& file = of(base);
    const std::lock_guard guard(file.disk->mutex_);
    file.disk->truncate(file.node, static_cast<std::uint64_t>(size));
    return SQLITE_OK;
  }

  static int sync(sqlite3_file* base, int) {
    auto& file = of(base);
    const std::lock_guard guard(file.disk->mutex_);
    file.disk->sync(file.node, false);
    // The exchange makes this happen at the first sync only. File and folder are two separate
    // changes, so a cut can fall between them and leave a synced journal without a durable name.
    if (std::exchange(file.syncsFolder, false)) {
      if (const auto where = file.disk->place(file.path)) file.disk->syncFolder(where->first);
    }
    return SQLITE_OK;
  }

  static int fileSize(sqlite3_file* base, sqlite3_int64* size) {
    auto& file = of(base);
    const std::lock_guard guard(file.disk->mutex_);
    *size = static_cast<sqlite3_int64>(file.disk->file(file.node).content.size());
    return SQLITE_OK;
  }

  static int lock(sqlite3_file* base, int level) {
    auto& file = of(base);
    const std::lock_guard guard(file.disk->mutex_);
    if (file.level >= level) return SQLITE_OK;
    auto& locks = file.locks();
    const auto other = [&](const void* holder) { return holder && holder != &file; };
    if (level == SQLITE_LOCK_SHARED) {
      // A pending writer keeps new readers out, so that those already there can drain away.
      if (other(locks.pending) || other(locks.exclusive)) return SQLITE_BUSY;
      locks.shared.insert(&file);
    } else if (level == SQLITE_LOCK_RESERVED) {
      if (other(locks.reserved)) return SQLITE_BUSY;
      locks.reserved = &file;
    } else {
      if (other(locks.pending)) return SQLITE_BUSY;
      locks.pending = &file;
      // Pending is kept even when the next line answers busy, so the writer holds its place and a
      // later try goes on from here.
      file.level = SQLITE_LOCK_PENDING;
      // The caller's own shared lock is in the set, so more than one entry means that others still
      // read.
      if (locks.shared.size() > 1) return SQLITE_BUSY;
      locks.exclusive = &file;
    }
    file.level = level;
    return SQLITE_OK;
  }

  static void unlock(SqliteFile& file, int level) {
    if (file.level <= level) return;
    auto& locks = file.locks();
    for (const void** held : {&locks.reserved, &locks.pending, &locks.exclusive}) {
      if (*held == &file) *held = nullptr;
    }
    // Going down to shared gives up the three writing locks but stays among the readers; only
    // going down to none leaves them.
    if (level == SQLITE_LOCK_NONE) locks.shared.erase(&file);
    file.level = level;
  }

  static int unlock(sqlite3_file* base, int level) {
    auto& file = of(base);
    const std::lock_guard guard(file.disk->mutex_);
    unlock(file, level);
    return SQLITE_OK;
  }

  static int checkReservedLock(sqlite3_file* base, int* result) {
    auto& file = of(base);
    const std::lock_guard guard(file.disk->mutex_);
    const auto& locks = file.locks();
    *result = locks.reserved || locks.pending || locks.exclusive;
    return SQLITE_OK;
  }

  // Tells SQLite that the request is not handled here, and it goes on with its default.
  static int fileControl(sqlite3_file*, int, void*) { return SQLITE_NOTFOUND; }
  static int sectorSize(sqlite3_file*) { return 4096; }
  // Promises that a power cut during a write does not harm the bytes beside it. `powerBack` keeps
  // to this, as it garbles only inside the range of a change.
  static int deviceCharacteristics(sqlite3_file*) { return SQLITE_IOCAP_POWERSAFE_OVERWRITE; }

  // Version 1 has no shared-memory methods, so SQLite can use a write-ahead log here only in
  // exclusive locking mode.
  static constexpr sqlite3_io_methods kMethods = {
      .iVersion = 1,
      .xClose = close,
      .xRead = read,
      .xWrite = write,
      .xTruncate = truncate,
      .xSync = sync,
      .xFileSize = fileSize,
      .xLock = lock,
      .xUnlock = unlock,
      .xCheckReservedLock = checkReservedLock,
      .xFileControl = fileControl,
      .xSectorSize = sectorSize,
      .xDeviceCharacteristics = deviceCharacteristics,
  };
};

PowerCutDisk::Vfs::Vfs(PowerCutDisk& disk) {
  sqlite3_initialize();
  sqlite3_vfs* machine = sqlite3_vfs_find(nullptr);
  vfs_ = *machine;  // its clock, sleep and randomness
  // Version 2 ends before the system-call methods, so `xSetSystemCall` is not offered on this VFS.
  vfs_.iVersion = 2;
  vfs_.szOsFile = sizeof(SqliteFile);
  vfs_.zName = "power-cut";
  vfs_.pAppData = &disk;
  vfs_.pNext = nullptr;
  vfs_.xOpen = SqliteFile::open;
  vfs_.xDelete = SqliteFile::remove;
  vfs_.xAccess = SqliteFile::access;
  vfs_.xFullPathname = SqliteFile::fullPathname;
  // Extensions cannot be loaded through this VFS.
  vfs_.xDlOpen = nullptr;
  vfs_.xDlError = nullptr;
  vfs_.xDlSym = nullptr;
  vfs_.xDlClose = nullptr;
  // Registered as the default, so code that opens a database without naming a VFS lands on this
  // disk. SQLite keeps the pointer, so `vfs_` must not move and must outlive the connections
  // opened through it.
  sqlite3_vfs_register(&vfs_, 1);
}

PowerCutDisk::Vfs::~Vfs() { sqlite3_vfs_unregister(&vfs_); }

}  // namespace vorlo
