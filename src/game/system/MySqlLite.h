#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/system/store/StoreValue.h"

namespace vorlo {

class OneSQL;

/// A named key-value store in one table of the user database. Get one from `OneSQL::getLocal`.
///
///     so.data["soundNg"] = 1;
///     so.flush();
class MySqlLite {
 public:
  MySqlLite(OneSQL& oneSQL, const std::string& name);
  ~MySqlLite();

  /// The live values. Setting one to null removes its row; erasing the key leaves the row alone.
  std::map<std::string, StoreValue> data;

  /// A plain value as an integer; 0 when the key is missing. A text that is not one reads as 0, and the save
  /// is set aside before it is written over.
  std::int64_t integer(const std::string& key) const;
  /// Writes what has changed in one transaction. It is on the disk soon after, and for certain once
  /// `OneSQL::settle` returns.
  void flush();
  void backupEXE();

 private:
  struct Statements;
  struct Row {
    std::string key;
    std::optional<EncodedValue> value;  ///< nothing for a row to delete
    bool isStored;
  };

  void load(const std::string& table);
  /// The rows that differ from what the table holds.
  std::vector<Row> changes() const;
  /// On the writer's thread.
  void write(const std::vector<Row>& rows);

  OneSQL& oneSQL_;
  /// What the table holds.
  std::map<std::string, EncodedValue> dataLast;
  /// Keys whose rows the game would not write back as they stand: an unknown tag, a list that reads short or
  /// odd, a plain text read as a number. Before the first flush that changes one, the save is set aside.
  mutable std::set<std::string> misread_;
  /// The values that `dataLast` encodes, so that a flush need encode only what has changed since.
  std::map<std::string, StoreValue> written_;
  std::unique_ptr<Statements> statements_;
};

}  // namespace vorlo
