#pragma once

#include <memory>
#include <stdexcept>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

/// As much of SQLite as the saves need. Whatever fails throws `sql::Error`.
namespace vorlo::sql {

class Error : public std::runtime_error {
 public:
  /// The last error of that connection.
  Error(sqlite3* connection, std::string statement);

  int number() const { return number_; }
  /// What the number means in general; `what()` has the particulars.
  std::string summary() const;
  const std::string& statement() const { return statement_; }
  /// The disk would not take a write, as opposed to something being wrong with the statement or the data.
  bool isWriteFailure() const;

 private:
  int number_;
  std::string statement_;
};

class Connection {
 public:
  enum class Mode { Read, Update, Create };

  Connection(const std::string& path, Mode mode);

  void execute(const std::string& sql);
  /// The first column of the first row.
  std::string queryText(const std::string& sql);
  /// The bytes of the whole database, as of one moment.
  std::string image();
  /// SQLite quietly settles for reading when it may not write.
  bool isReadOnly() const;

 private:
  friend class Statement;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

class Statement {
 public:
  Statement(Connection& connection, const std::string& sql);

  Statement& bind(const char* parameter, const std::string& text);
  /// False when the rows are used up. After that, or an error, it is ready to run again.
  bool nextRow();
  std::string column(int index) const;
  void run();

 private:
  Error error() const;

  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> handle_;
};

/// Rolls back unless it is committed.
class Transaction {
 public:
  explicit Transaction(Connection& connection);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  void commit();

 private:
  Connection& connection_;
  bool committed_ = false;
};

}  // namespace vorlo::sql
