/*
 * Gives the game its files through POSIX calls. Reading answers a failure with an empty result,
 * while replacing and removing go through the one MachineDisk, which supplies the system calls for
 * the steps of DiskSteps and throws when they fail. Descriptor closes what either side opens, and
 * the one kept in claim_ also holds the lock on the storage folder.
 */
#include "platform/PosixFiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/DiskSteps.h"

namespace platform {

class Descriptor {
 public:
  // The mode 0644 counts only when the flags create a file. O_CLOEXEC keeps the descriptor from
  // passing to a program started later.
  Descriptor(const std::string& path, int flags) : number_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
  ~Descriptor() {
    if (isOpen()) ::close(number_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  bool isOpen() const { return number_ >= 0; }
  int number() const { return number_; }

 private:
  int number_;
};

namespace {

// Call it straight after the failed call, as it reads errno. std::system_error is a
// std::runtime_error, which replaceFile() catches in order to remove its draft.
[[noreturn]] void fail(const std::string& action, const std::string& path) {
  throw std::system_error(errno, std::generic_category(), "cannot " + action + " " + path);
}

class MachineDisk final : public DiskSteps {
 protected:
  std::unique_ptr<Draft> create(const std::string& path) override { return std::make_unique<File>(path); }

  void rename(const std::string& from, const std::string& to) override {
    if (::rename(from.c_str(), to.c_str()) != 0) fail("replace", to);
  }

  bool unlink(const std::string& path) override {
    if (::unlink(path.c_str()) == 0) return true;
    if (errno != ENOENT) fail("remove", path);
    return false;
  }

  bool mkdir(const std::string& path) override { return ::mkdir(path.c_str(), 0755) == 0 || errno == EEXIST; }

  bool exists(const std::string& path) const override {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0;
  }

  void syncFolderOf(const std::string& path) override {
    // Made absolute first because a bare file name has an empty parent path, which could not be
    // opened.
    const Descriptor folder(std::filesystem::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY);
    if (folder.isOpen()) ::fsync(folder.number());
  }

 private:
  class File final : public Draft {
   public:
    explicit File(const std::string& path) : path_(path), file_(path, O_WRONLY | O_CREAT | O_TRUNC) {
      if (!file_.isOpen()) fail("create", path);
    }

    void write(std::string_view content) override {
      while (!content.empty()) {
        // A write may take only part of the content, so the loop drops what was taken and goes on.
        // An interrupted call returns -1 with EINTR and is simply repeated.
        const ssize_t written = ::write(file_.number(), content.data(), content.size());
        if (written < 0 && errno != EINTR) fail("write", path_);
        if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
      }
    }

    void sync() override {
      if (::fsync(file_.number()) != 0) fail("sync", path_);
    }

   private:
    std::string path_;
    Descriptor file_;
  };
};

DiskSteps& machineDisk() {
  static MachineDisk disk;
  return disk;
}

}  // namespace

PosixFiles::PosixFiles(std::string storageFolder, std::string installFolder)
    : storageFolder_(std::move(storageFolder)), installFolder_(std::move(installFolder)) {
  machineDisk().makeFolder(storageFolder_);
}

// Defined where Descriptor is complete, which destroying claim_ requires.
PosixFiles::~PosixFiles() = default;

bool PosixFiles::claimStorage() {
  // Kept in a member because the lock lasts only while the descriptor is open. If the folder
  // cannot be opened, flock() fails with EBADF and the claim still counts as granted.
  claim_ = std::make_unique<Descriptor>(storageFolder_, O_RDONLY | O_DIRECTORY);
  // A file system without locks is no reason not to play.
  return ::flock(claim_->number(), LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

std::optional<rt::FileFacts> PosixFiles::facts(const std::string& path) const {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  // Whole milliseconds: 5 s and 250,000,000 ns give 5250.
  return rt::FileFacts{
      .size = static_cast<std::uint64_t>(status.st_size),
      .modified = static_cast<rt::Millis>(status.st_mtim.tv_sec * 1000 + status.st_mtim.tv_nsec / 1'000'000)};
}

std::optional<std::string> PosixFiles::read(const std::string& path) const {
  const Descriptor file(path, O_RDONLY);
  if (!file.isOpen()) return std::nullopt;
  std::string content;
  std::array<char, 16384> buffer;
  // Zero is the end of the file and stops the loop. An error is -1, which keeps the loop going:
  // EINTR reads again, anything else gives up the whole content instead of returning half of it.
  while (const ssize_t count = ::read(file.number(), buffer.data(), buffer.size())) {
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count > 0) content.append(buffer.data(), static_cast<std::size_t>(count));
  }
  return content;
}

std::unique_ptr<std::istream> PosixFiles::open(const std::string& path) const {
  auto file = std::make_unique<std::ifstream>(path, std::ios::binary);
  if (!*file) return nullptr;
  return file;
}

std::vector<std::string> PosixFiles::list(const std::string& folder) const {
  std::vector<std::string> paths;
  std::error_code error;
  // An error ends the walk without throwing: a missing folder gives an empty list, a later failure
  // the paths found so far.
  for (auto item = std::filesystem::recursive_directory_iterator(folder, error);
       !error && item != std::filesystem::recursive_directory_iterator(); item.increment(error)) {
    if (item->is_regular_file(error)) paths.push_back(item->path().lexically_relative(folder).string());
  }
  return paths;
}

std::uint64_t PosixFiles::freeSpace(const std::string& folder) const {
  std::error_code error;
  const auto space = std::filesystem::space(folder, error);
  return error ? 0 : space.available;
}

void PosixFiles::replace(const std::string& path, std::string_view content) {
  machineDisk().replaceFile(path, content);
}

void PosixFiles::remove(const std::string& path) { machineDisk().removeFile(path); }

}  // namespace platform
