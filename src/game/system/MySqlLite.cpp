/*
 * Holds one table in memory and, on a flush, hands only the rows that differ to the writer's
 * thread. `data` is what the game changes, `written_` the values as last handed over and
 * `dataLast` their encoded rows; the three are compared and brought up to date on the caller's
 * thread, while `write` uses just the rows it was given and the prepared statements. A row that
 * the store could not reproduce exactly is noted in `misread_`, so that the save can be copied
 * before that row is overwritten.
 */
#include "game/system/MySqlLite.h"

#include <algorithm>

#include "game/system/OneSQL.h"

namespace vorlo {

struct MySqlLite::Statements {
  Statements(sql::Connection& connection, const std::string& table)
      : flushInsStmt(connection, "INSERT INTO " + table + " (key,value,type) VALUES (:key,:value,:type)"),
        flushUpdStmt(connection, "UPDATE " + table + " SET value = :value, type = :type WHERE key = :key"),
        flushDelStmt(connection, "DELETE FROM " + table + " WHERE key = :key") {}

  sql::Statement flushInsStmt, flushUpdStmt, flushDelStmt;
};

MySqlLite::MySqlLite(OneSQL& oneSQL, const std::string& name) : oneSQL_(oneSQL) {
  // An out-of-order service leaves the store empty and `statements_` null; `flush` tests the same
  // state before a statement is needed.
  if (oneSQL_.isOutOfOrder()) return;
  const std::string table = "etc_data_" + name;
  try {
    oneSQL_.connIns->execute("CREATE TABLE IF NOT EXISTS " + table +
                             " (key  TEXT NOT NULL, value  TEXT, type  TEXT, PRIMARY KEY (key ASC))");
    statements_ = std::make_unique<Statements>(*oneSQL_.connIns, table);
    load(table);
  } catch (const sql::Error& error) {
    data.clear();
    oneSQL_.statementFailed(error);
  }
}

MySqlLite::~MySqlLite() = default;

std::int64_t MySqlLite::integer(const std::string& key) const {
  const auto found = data.find(key);
  if (found == data.end()) return 0;
  // Written out and read back, a whole number below 2^53 is itself.
  constexpr std::int64_t kExact = std::int64_t{1} << 53;
  if (const auto* number = std::get_if<std::int64_t>(&found->second);
      number && *number > -kExact && *number < kExact)
    return *number;
  const auto encoded = encode(found->second);
  const std::int64_t number = encoded ? readInteger(encoded->text) : 0;
  // A text such as "abc" reads as 0, and "0" is not "abc", so the key is marked and the save is
  // copied before a new value replaces that text.
  if (encoded && std::to_string(number) != encoded->text) misread_.insert(key);
  return number;
}

void MySqlLite::flush() {
  oneSQL_.reportWrites();
  if (oneSQL_.isOutOfOrder()) return;
  std::vector<Row> rows = changes();
  if (rows.empty()) return;
  const bool losesARow = std::ranges::any_of(
      rows, [this](const Row& row) { return row.isStored && misread_.contains(row.key); });
  if (losesARow) {
    if (!oneSQL_.setAside(misread_)) return;
    misread_.clear();  // the copy holds every one of them as it was
  }
  for (const Row& row : rows) {
    if (row.value) {
      // The maps move on before the write has run, so a second flush right after this one does not
      // post the same rows again.
      dataLast[row.key] = *row.value;
      written_[row.key] = data.at(row.key);
    } else {
      dataLast.erase(row.key);
      written_.erase(row.key);
    }
  }
  // Should the write fail, the store is out of order from then on, so the rows can count as written now.
  oneSQL_.backUpupdFlg = true;
  oneSQL_.writer_.post([this, rows = std::move(rows)] { write(rows); });
}

void MySqlLite::backupEXE() { oneSQL_.backupEXE(); }

void MySqlLite::load(const std::string& table) {
  sql::Statement rows(*oneSQL_.conn, "select * from " + table);
  while (rows.nextRow()) {
    const std::string key = rows.column(0);
    const EncodedValue stored{rows.column(1), rows.column(2)};
    // A row with an unknown tag stays in the table, unseen, until its key is given a value.
    const auto value = decode(stored);
    // Encoded again rather than kept as read: a row that comes out differently is marked as
    // misread, but is no change until the game gives it another value.
    dataLast[key] = value ? *encode(*value) : stored;
    if (!value || dataLast[key] != stored) misread_.insert(key);
    if (value) data[key] = written_[key] = *value;
  }
}

std::vector<MySqlLite::Row> MySqlLite::changes() const {
  std::vector<Row> rows;
  for (const auto& [key, value] : data) {
    // Encoding the long lists of progress costs far more than comparing them.
    if (const auto same = written_.find(key); same != written_.end() && same->second == value) continue;
    auto encoded = encode(value);
    const auto last = dataLast.find(key);
    const bool isStored = last != dataLast.end();
    if (!isStored || last->second != encoded) rows.push_back({key, std::move(encoded), isStored});
  }
  return rows;
}

void MySqlLite::write(const std::vector<Row>& rows) {
  sql::Transaction transaction(*oneSQL_.connIns);
  for (const auto& [key, value, isStored] : rows) {
    if (value) {
      // `changes` chose between insert and update by what the earlier flushes leave behind, so the
      // writes must run in the order of their flushes.
      auto& statement = isStored ? statements_->flushUpdStmt : statements_->flushInsStmt;
      statement.bind(":key", key).bind(":value", value->text).bind(":type", value->tag).run();
    } else {
      statements_->flushDelStmt.bind(":key", key).run();
    }
  }
  transaction.commit();
}

}  // namespace vorlo
