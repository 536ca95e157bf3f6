#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/core/Signal.h"

namespace vorlo {

/// Signs the device up for remote notifications and gives its token to our push server.
/// It must be kept until the token has come.
class ZrPushIOS {
 public:
  ZrPushIOS(std::string appId, std::string clientId, std::string pushHost);

  /// Goes ahead at most once a minute.
  void _regist();

 private:
  void sendToken(const std::string& token);

  std::string app_id, client_id, domain;
  std::optional<std::string> apn_div;  ///< without an environment there is no service
  int regDate = 0;
  std::vector<rt::Subscription> events_;
  rt::Subscription request_;
};

}  // namespace vorlo
