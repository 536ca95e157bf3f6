#pragma once

#include <map>
#include <string>

namespace vorlo {

/// What ties a build to its maker and its outside services. A service whose host is empty is never asked.
struct Settings {
  std::string appName = "Vorlo 3";
  /// Names the application's store, the database files and the paths on the maker's server.
  std::string appPrefix = "vorlo3";
  std::string vNo = "1.0.0";
  /// The game's id in the app store.
  int appID = 0;
  /// The maker's web server.
  std::string domain;
  /// What the analytics service answers for each online parameter.
  std::map<std::string, std::string> onlineParameters;
};

}  // namespace vorlo
