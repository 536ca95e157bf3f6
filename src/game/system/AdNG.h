#pragma once

#include <string>
#include <vector>

#include "game/common/RetryingDownload.h"

namespace vorlo {

/// The blocked-ad list: fragments of the addresses that a house ad may not hand to the browser.
/// It is downloaded at every launch, and the last one received is kept.
class AD_NG : public RetryingDownload {
 public:
  AD_NG(std::string domain, const Main& main);

  std::vector<std::string> get_ng_list() const;

 private:
  std::string address() const override;
  bool _complete(const std::string& answer) override;

  std::string domain_;
};

}  // namespace vorlo
