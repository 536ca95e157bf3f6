#include "game/system/store/SaveFiles.h"

#include "runtime/core/Log.h"

namespace vorlo {
namespace {

using Mode = sql::Connection::Mode;

template <class Action>
bool attempt(const std::string& what, Action action) {
  try {
    action();
    return true;
  } catch (const std::runtime_error& error) {
    rt::log("Cannot " + what + ": " + error.what());
    return false;
  }
}

sql::Connection openChecked(const std::string& path, Mode mode) {
  sql::Connection connection(path, mode);
  if (mode != Mode::Read && connection.isReadOnly()) throw std::runtime_error("the file is read-only");
  const std::string verdict = connection.queryText("PRAGMA quick_check");
  if (verdict != "ok") throw std::runtime_error(verdict);
  // Without this a power cut could bring the journal back, and undo a commit.
  connection.execute("PRAGMA synchronous = EXTRA");
  return connection;
}

}  // namespace

SaveFiles::SaveFiles(rt::Files& files, const std::string& appPrefix)
    : files_(files),
      dbFile(files.storageFolder() + "/" + appPrefix + "DB.db"),
      dbFileBackup(files.storageFolder() + "/" + appPrefix + "DB_BACKUP.db"),
      dbMster(files.installFolder() + "/" + appPrefix + "DB_Master.db"),
      unreadPrefix_(files.storageFolder() + "/" + appPrefix + "DB_UNREAD_") {}

std::optional<sql::Connection> SaveFiles::openUser(Mode mode) const {
  std::optional<sql::Connection> connection;
  attempt("open " + dbFile, [&] { connection = openSave(dbFile, mode); });
  return connection;
}

std::optional<sql::Connection> SaveFiles::openMaster(Mode mode) const {
  std::optional<sql::Connection> connection;
  attempt("open " + dbMster, [&] { connection = openChecked(dbMster, mode); });
  return connection;
}

bool SaveFiles::backupIsSound() const {
  return attempt("open " + dbFileBackup, [&] { openSave(dbFileBackup, Mode::Read); });
}

bool SaveFiles::backUp() {
  return attempt("back up", [&] { files_.replace(dbFileBackup, imageOf(dbFile)); });
}

std::optional<std::string> SaveFiles::setAside() {
  std::string copy;
  for (int n = 1; copy.empty() || files_.facts(copy); ++n) copy = unreadPrefix_ + std::to_string(n) + ".db";
  if (!attempt("set the save aside", [&] { files_.replace(copy, imageOf(dbFile)); })) return std::nullopt;
  return copy;
}

bool SaveFiles::createUser() {
  // SQLite would begin with a file of no bytes, which could not be told from a save that has been wiped.
  return attempt("create " + dbFile, [&] {
    sql::Connection blank(":memory:", Mode::Create);
    blank.execute("PRAGMA user_version = 0");  // any write makes the first page
    replaceUser(blank.image());
  });
}

bool SaveFiles::restoreUser() {
  return attempt("restore the backup", [&] { replaceUser(imageOf(dbFileBackup)); });
}

sql::Connection SaveFiles::openSave(const std::string& path, Mode mode) const {
  sql::Connection connection = openChecked(path, mode);
  // The check passes an empty file, and reads zeros for what is cut off the last page.
  const auto size = std::stoull(connection.queryText("PRAGMA page_count")) *
                    std::stoull(connection.queryText("PRAGMA page_size"));
  const auto facts = files_.facts(path);
  if (size == 0 || !facts || facts->size < size) throw std::runtime_error("the file is cut short");
  return connection;
}

std::string SaveFiles::imageOf(const std::string& path) const {
  // A new connection sees what is on the disk; an old one might answer from its cache.
  return openSave(path, Mode::Read).image();
}

void SaveFiles::replaceUser(const std::string& image) {
  files_.remove(dbFile + "-journal");  // it would be played back into the new file
  files_.replace(dbFile, image);
}

}  // namespace vorlo
