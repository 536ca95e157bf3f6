#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "game/system/store/SaveFiles.h"
#include "game/system/store/SaveWriter.h"
#include "game/system/store/StorageNotice.h"
#include "runtime/core/Lifetime.h"
#include "runtime/core/Signal.h"

namespace vorlo {

class Main;
class MySqlLite;

/// The database service: it owns the stores and their connections, keeps the backup and recovers from it.
///
/// The stores' writes are made by a `SaveWriter`, and a failed one is reported at the next frame.
/// After a failure that it cannot repair it tells the player and is out of order for the rest of the run: the
/// stores work on in memory, and nothing but the restore button touches a file.
class OneSQL {
 public:
  using ShowNotice = std::function<void(const StorageNotice&)>;

  /// Opens the files named after `appPrefix`. Trouble covers `main` with the storage panel.
  OneSQL(Main& main, const std::string& appPrefix);
  OneSQL(rt::Files& files, const std::string& appPrefix, ShowNotice showNotice, bool onWindows = false);
  ~OneSQL();

  /// The store of that name, loaded at the first request. It lives as long as the service.
  MySqlLite& getLocal(const std::string& name);
  /// Copies the user database over its backup, if it has changed since the last copy.
  void backupEXE();
  /// Waits until every flush is on the disk, as before the application may be stopped, and reports a failure.
  void settle();
  /// Reports a write that has failed since the last call, without waiting.
  void reportWrites();
  bool isOutOfOrder() const { return outOfOrder_; }

 private:
  friend class MySqlLite;

  /// The panel shows these numbers.
  enum class OpenError { None = 0, Read = 1, Write = 2, Master = 3 };

  void _open();
  OpenError connect();
  bool backupLosesNothing() const;
  bool restore();
  void _backup();
  /// Copies the save to a file of its own before a store writes over rows that it could not read as they
  /// stand. When that fails the service is out of order, and nothing is written over them.
  bool setAside(const std::set<std::string>& keys);
  void statementFailed(const sql::Error& error);
  void writeFailed();
  void disp_err_pop(const StorageNotice& notice);

  SaveFiles files_;
  ShowNotice showNotice_;
  bool onWindows_;
  bool outOfOrder_ = false;
  bool backUpupdFlg = false;  ///< written since the last backup
  bool backFlg = false;       ///< the restore button has been pressed
  std::optional<sql::Connection> connIns, conn, connMaster;
  std::map<std::string, std::unique_ptr<MySqlLite>> stores_;
  rt::Lifetime lifetime_;
  rt::Subscription framesWatched_;
  // Last, so that it has finished before the stores and connections that its writes use go.
  SaveWriter writer_;
};

}  // namespace vorlo
