#pragma once

#include <memory>
#include <vector>

#include "runtime/host/Http.h"

namespace platform {

/// HTTP through libcurl's multi interface. The library is not even set up until an address has a host.
class CurlHttp final : public rt::Http {
 public:
  CurlHttp();
  ~CurlHttp() override;

  rt::Subscription get(const std::string& url, Handler onAnswer) override;
  void poll() override;
  bool busy() const override { return !transfers_.empty(); }

 private:
  struct Multi;
  struct Transfer;

  void collectFinished();

  std::unique_ptr<Multi> multi_;
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace platform
