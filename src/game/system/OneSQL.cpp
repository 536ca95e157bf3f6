#include "game/system/OneSQL.h"

#include "game/Main.h"
#include "game/system/MySqlLite.h"
#include "game/system/store/StorageMessages.h"
#include "game/system/store/StoragePanel.h"
#include "runtime/Runtime.h"
#include "runtime/core/Log.h"
#include "runtime/host/Device.h"

namespace vorlo {
namespace {

namespace messages = storage_messages;
using Mode = sql::Connection::Mode;

constexpr std::uint64_t kLeastFreeBytes = 50'000'000;

}  // namespace

OneSQL::OneSQL(Main& main, const std::string& appPrefix)
    : OneSQL(
          rt::Runtime::current().host().files, appPrefix,
          [&main](const StorageNotice& notice) { StoragePanel::open(main, notice); },
          rt::Runtime::current().host().device.facts().os.find("Windows") != std::string::npos) {
  framesWatched_ = rt::Runtime::current().enterFrame.listen([this] { reportWrites(); });
}

OneSQL::OneSQL(rt::Files& files, const std::string& appPrefix, ShowNotice showNotice, bool onWindows)
    : files_(files, appPrefix), showNotice_(std::move(showNotice)), onWindows_(onWindows) {
  if (const auto freeBytes = files_.freeSpace(); freeBytes < kLeastFreeBytes) {
    disp_err_pop({messages::tooLittleSpace(freeBytes)});
  } else if (!files_.master() && !onWindows_) {
    disp_err_pop({messages::kMasterMissing});
  } else {
    _open();
  }
}

OneSQL::~OneSQL() = default;

MySqlLite& OneSQL::getLocal(const std::string& name) {
  auto& store = stores_[name];
  if (!store) {
    settle();  // a new store reads and writes the file from this thread
    store = std::make_unique<MySqlLite>(*this, name);
  }
  return *store;
}

void OneSQL::backupEXE() {
  settle();
  if (!outOfOrder_ && backUpupdFlg && files_.backUp()) backUpupdFlg = false;
}

void OneSQL::settle() {
  writer_.settle();
  reportWrites();
}

void OneSQL::reportWrites() {
  const auto failure = writer_.takeFailure();
  if (!failure) return;
  rt::log(failure->what());
  if (!outOfOrder_) writeFailed();
}

void OneSQL::_open() {
  // Only the absence of both files is a first start. Anything else may be what is left of a save.
  if (!files_.user() && !files_.backup() && !files_.createUser()) return writeFailed();

  OpenError error = connect();
  // A save that reads soundly is the newest there is, even when it cannot be written: never replace it.
  if (error == OpenError::Read && backupLosesNothing() && restore()) error = connect();

  const int code = static_cast<int>(error);
  if (error == OpenError::None) {
    backUpupdFlg = !files_.backupIsSound();
    backupEXE();
  } else if (error == OpenError::Master) {
    disp_err_pop({messages::masterUnreadable(code)});
  } else if (error == OpenError::Write) {
    writeFailed();
  } else if (files_.backupIsSound()) {
    disp_err_pop({messages::saveUnreadable(code, files_.backup()), messages::kRestoreButton,
                  lifetime_.guard([this] { _backup(); })});
  } else {
    disp_err_pop({messages::saveUnreadable(code, std::nullopt)});
  }
}

OneSQL::OpenError OneSQL::connect() {
  // The writer comes first: only it can roll back what a killed process left half done.
  connIns = files_.openUser(Mode::Update);
  conn = files_.openUser(Mode::Read);
  connMaster = files_.openMaster(onWindows_ ? Mode::Create : Mode::Read);
  if (!connMaster) return OpenError::Master;
  if (!conn) return OpenError::Read;
  return connIns ? OpenError::None : OpenError::Write;
}

bool OneSQL::backupLosesNothing() const {
  const auto user = files_.user();
  const auto backup = files_.backup();
  // A file's time is coarse: a save written in the same tick as its backup may hold more than the backup.
  return backup && (!user || user->size == 0 || user->modified < backup->modified);
}

bool OneSQL::restore() {
  connIns.reset();
  conn.reset();
  return files_.restoreUser();
}

void OneSQL::_backup() {
  if (std::exchange(backFlg, true)) return;
  writer_.settle();
  disp_err_pop({restore() ? messages::kRestored : messages::kRestoreFailed});
}

bool OneSQL::setAside(const std::set<std::string>& keys) {
  writer_.settle();
  std::string names;
  for (const std::string& key : keys) names += (names.empty() ? "" : ", ") + key;
  if (const auto copy = files_.setAside()) {
    rt::log("Could not read " + names + " as it stands; the save as it was is kept in " + *copy);
    return true;
  }
  writeFailed();
  return false;
}

void OneSQL::statementFailed(const sql::Error& error) {
  if (error.isWriteFailure()) return writeFailed();
  disp_err_pop({messages::statementFailed(error)});
}

void OneSQL::writeFailed() {
  rt::log("The saves cannot be written in " + files_.folder());
  disp_err_pop({messages::writeFailed(files_.freeSpace())});
}

void OneSQL::disp_err_pop(const StorageNotice& notice) {
  outOfOrder_ = true;
  rt::log(notice.message);
  showNotice_(notice);
}

}  // namespace vorlo
