#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/system/MySqlLite.h"
#include "game/system/OneSQL.h"
#include "harness/TempFolder.h"
#include "platform/PosixFiles.h"

namespace vorlo {

/// Real files on a disk that can be told to fill up or to refuse a copy.
class UnreliableFiles : public platform::PosixFiles {
 public:
  using PosixFiles::PosixFiles;

  std::uint64_t freeSpace(const std::string&) const override { return freeBytes; }
  void replace(const std::string& path, std::string_view content) override {
    if (refusesWrite()) throw std::runtime_error("the disk is full");
    PosixFiles::replace(path, content);
  }

  std::uint64_t freeBytes = 1'000'000'000;
  std::function<bool()> refusesWrite = [] { return false; };
};

/// The database service in a folder of its own, without the rest of the game.
class SaveFixture : public testing::Test {
 protected:
  SaveFixture() { files.replace(master, ""); }

  /// Ends the run, if there is one, and starts the next.
  MySqlLite& launch() {
    quit();
    oneSQL =
        std::make_unique<OneSQL>(files, "vorlo3", [this](const StorageNotice& shown) { notice = shown; });
    return oneSQL->getLocal("vorlo3");
  }

  void quit() {
    oneSQL.reset();
    notice = {};
  }

  void wipe() {
    quit();
    for (const auto& path : {user, user + "-journal", backup}) std::filesystem::remove(path);
  }

  /// Looks at a file as another program would.
  static std::string query(const std::string& path, const std::string& sql) {
    return sql::Connection(path, sql::Connection::Mode::Update).queryText(sql);
  }

  static std::string stored(const std::string& path, const std::string& key) {
    return query(path, "SELECT value FROM etc_data_vorlo3 WHERE key = '" + key + "'");
  }

  const harness::TempFolder temp;
  const std::string folder = temp.path();
  const std::string user = folder + "/vorlo3DB.db";
  const std::string backup = folder + "/vorlo3DB_BACKUP.db";
  const std::string master = folder + "/vorlo3DB_Master.db";
  UnreliableFiles files{folder, folder};
  StorageNotice notice;
  std::unique_ptr<OneSQL> oneSQL;
};

}  // namespace vorlo
