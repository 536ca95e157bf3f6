#pragma once

#include <functional>
#include <string>

#include "runtime/core/Signal.h"

namespace rt {

struct HttpResponse {
  int status = 0;  ///< 0 when no whole answer came
  std::string body;

  bool ok() const { return status >= 200 && status < 300; }
};

/// Requests that never block. An answer comes from `poll`, never from inside `get`.
class Http {
 public:
  using Handler = std::function<void(const HttpResponse&)>;

  virtual ~Http() = default;

  /// Dropping the subscription abandons the request. An address without a host fails and sends nothing.
  virtual Subscription get(const std::string& url, Handler onAnswer) = 0;
  virtual void poll() = 0;
  /// A request is open, so whoever owns the loop must not sleep for long.
  virtual bool busy() const = 0;
};

}  // namespace rt
