#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Timers.h"

namespace vorlo {

/// Every byte but ASCII letters, digits and those of `kept` becomes %XX.
std::string percentEncode(std::string_view text, std::string_view kept = "-._~");
/// Reads name=value pairs joined by "&". Nothing when the text is not of that form.
std::optional<std::map<std::string, std::string>> readForm(std::string_view text);

struct QueryValue {
  QueryValue(std::string_view name, std::string_view value);
  QueryValue(std::string_view name, int value) : QueryValue(name, std::to_string(value)) {}

  std::string text;  ///< name=value, encoded
};
using Query = std::vector<QueryValue>;

std::string webAddress(std::string_view host, std::string_view path, const Query& query = {});
/// The runtime's major version, which our server is told; 0 when the descriptor does not say.
int runtimeVersion();

/// One GET at a time, with a time limit. Exactly one outcome is reported, and none once this has gone.
class WebRequest {
 public:
  enum class Outcome { Complete, Failed, TimedOut };
  using Handler = std::function<void(Outcome, const std::string& body)>;

  void send(const std::string& url, rt::Millis limit, Handler onEnd);
  bool underWay() const { return static_cast<bool>(request_); }

 private:
  rt::Subscription request_, timeout_;
};

}  // namespace vorlo
