#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace rt {
class Files;
}

namespace vorlo {

class Main;
class MySqlLite;

/// The database service: it owns the stores, their file and its backup.
class OneSQL {
 public:
  /// Opens the files named after `appPrefix`, or covers `main` with the error panel.
  OneSQL(Main& main, const std::string& appPrefix);
  ~OneSQL();

  /// The store of that name, loaded at the first request. It lives as long as the service.
  MySqlLite& getLocal(const std::string& name);
  /// Copies the user database over its backup, if it has changed since the last copy.
  void backupEXE();
};

}  // namespace vorlo
