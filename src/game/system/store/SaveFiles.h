#pragma once

#include <optional>
#include <string>

#include "game/system/store/Sqlite.h"
#include "runtime/host/Files.h"

namespace vorlo {

/// The three database files, and the only ways in which they are opened and copied. A copy checks its source
/// and replaces its target all or nothing. What fails is logged, and answers false or nothing.
class SaveFiles {
 public:
  SaveFiles(rt::Files& files, const std::string& appPrefix);

  std::string folder() const { return files_.storageFolder(); }
  std::uint64_t freeSpace() const { return files_.freeSpace(files_.storageFolder()); }
  std::optional<rt::FileFacts> user() const { return files_.facts(dbFile); }
  std::optional<rt::FileFacts> backup() const { return files_.facts(dbFileBackup); }
  std::optional<rt::FileFacts> master() const { return files_.facts(dbMster); }

  // SQLite opens any file without looking at it. These succeed only when it is sound.
  std::optional<sql::Connection> openUser(sql::Connection::Mode mode) const;
  std::optional<sql::Connection> openMaster(sql::Connection::Mode mode) const;
  bool backupIsSound() const;

  bool backUp();
  /// Copies the save to the first free name of `vorlo3DB_UNREAD_N.db`, and answers that path.
  std::optional<std::string> setAside();
  // The user file must have no open connection for these two.
  bool createUser();
  bool restoreUser();

 private:
  sql::Connection openSave(const std::string& path, sql::Connection::Mode mode) const;
  std::string imageOf(const std::string& path) const;
  void replaceUser(const std::string& image);

  rt::Files& files_;
  std::string dbFile;
  std::string dbFileBackup;
  std::string dbMster;
  std::string unreadPrefix_;
};

}  // namespace vorlo
