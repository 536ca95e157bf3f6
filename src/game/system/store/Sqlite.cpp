/*
 * Wraps SQLite handles in owning objects and turns failing result codes into exceptions. A
 * Connection opens the file, and its execute and queryText compile a temporary Statement, step it
 * and finalize it. Transaction sends BEGIN, COMMIT and ROLLBACK through the same execute, so a
 * failure there throws as well, except in the destructor, which swallows it.
 */
#include "game/system/store/Sqlite.h"

#include <sqlite3.h>

#include <optional>

namespace vorlo::sql {
namespace {

/// How long to wait for another program, such as a backup tool, to let go of the file.
constexpr int kBusyMillis = 2000;

int openFlags(Connection::Mode mode) {
  if (mode == Connection::Mode::Read) return SQLITE_OPEN_READONLY;
  return SQLITE_OPEN_READWRITE | (mode == Connection::Mode::Create ? SQLITE_OPEN_CREATE : 0);
}

}  // namespace

Error::Error(sqlite3* connection, std::string statement)
    : runtime_error(sqlite3_errmsg(connection)),
      number_(sqlite3_errcode(connection)),
      statement_(std::move(statement)) {}

std::string Error::summary() const { return sqlite3_errstr(number_); }

bool Error::isWriteFailure() const {
  // These are primary codes; they match because extended result codes are not switched on for the
  // connection.
  return number_ == SQLITE_FULL || number_ == SQLITE_IOERR || number_ == SQLITE_READONLY ||
         number_ == SQLITE_CANTOPEN;
}

Connection::Connection(const std::string& path, Mode mode) : handle_(nullptr, sqlite3_close_v2) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(path.c_str(), &opened, openFlags(mode), nullptr);
  // Even a failed open can return a handle. Owning it before the check lets Error read its message
  // and still gets it closed.
  handle_.reset(opened);
  if (result != SQLITE_OK) throw Error(opened, {});
  sqlite3_busy_timeout(opened, kBusyMillis);
}

void Connection::execute(const std::string& sql) { Statement(*this, sql).run(); }

std::string Connection::queryText(const std::string& sql) {
  Statement query(*this, sql);
  return query.nextRow() ? query.column(0) : std::string();
}

std::string Connection::image() {
  sqlite3_int64 size = 0;
  const std::unique_ptr<unsigned char, void (*)(void*)> bytes(
      sqlite3_serialize(handle_.get(), "main", &size, 0), sqlite3_free);
  if (!bytes) throw Error(handle_.get(), {});
  return {bytes.get(), bytes.get() + size};
}

bool Connection::isReadOnly() const { return sqlite3_db_readonly(handle_.get(), "main") != 0; }

Statement::Statement(Connection& connection, const std::string& sql) : handle_(nullptr, sqlite3_finalize) {
  sqlite3_stmt* prepared = nullptr;
  // Only the first statement in the text is compiled.
  if (sqlite3_prepare_v2(connection.handle_.get(), sql.c_str(), -1, &prepared, nullptr) != SQLITE_OK) {
    throw Error(connection.handle_.get(), sql);
  }
  handle_.reset(prepared);
}

Statement& Statement::bind(const char* parameter, const std::string& text) {
  const int index = sqlite3_bind_parameter_index(handle_.get(), parameter);
  const int size = static_cast<int>(text.size());
  // An unknown parameter has index 0, which SQLite refuses, so that throws too. SQLITE_TRANSIENT
  // makes SQLite copy the text, so the caller's string need not outlive the call.
  if (sqlite3_bind_text(handle_.get(), index, text.data(), size, SQLITE_TRANSIENT) != SQLITE_OK)
    throw error();
  return *this;
}

bool Statement::nextRow() {
  const int result = sqlite3_step(handle_.get());
  if (result == SQLITE_ROW) return true;
  // The error is copied before the reset, while the connection still holds the message of this
  // step.
  const auto failure = result == SQLITE_DONE ? std::nullopt : std::optional(error());
  sqlite3_reset(handle_.get());
  if (failure) throw *failure;
  return false;
}

std::string Statement::column(int index) const {
  const unsigned char* text = sqlite3_column_text(handle_.get(), index);
  // The length comes from SQLite, so a zero byte inside the text does not cut it. NULL becomes an
  // empty string.
  return text ? std::string(text, text + sqlite3_column_bytes(handle_.get(), index)) : std::string();
}

void Statement::run() {
  while (nextRow()) continue;
}

Error Statement::error() const { return {sqlite3_db_handle(handle_.get()), sqlite3_sql(handle_.get())}; }

Transaction::Transaction(Connection& connection) : connection_(connection) { connection_.execute("BEGIN"); }

Transaction::~Transaction() {
  if (committed_) return;
  try {
    connection_.execute("ROLLBACK");
  } catch (const Error&) {
    // After some errors SQLite has rolled back already; otherwise the journal does it at the next opening.
  }
}

void Transaction::commit() {
  // If this throws, committed_ stays false and the destructor tries a rollback.
  connection_.execute("COMMIT");
  committed_ = true;
}

}  // namespace vorlo::sql
