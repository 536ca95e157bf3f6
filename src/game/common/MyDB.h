#pragma once

#include <string>

#include "game/common/WebRequest.h"

namespace vorlo {

class MySqlLite;

/// Tells our server, once, that the game has been installed.
class MyDB {
 public:
  /// `os` is 1 on iOS and 2 elsewhere. When the server has answered, "install" of `so` becomes 1.
  void _install(const std::string& domain, const std::string& prefix, MySqlLite& so, int os);

 private:
  WebRequest myLoader;
};

}  // namespace vorlo
