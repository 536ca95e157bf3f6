#pragma once

#include <optional>
#include <string>

namespace vorlo {

/// An answer that cannot be read has no description and no tips.
struct AwardGrant {
  std::optional<std::string> description;
  int hit = 0;  ///< free tips
};

AwardGrant readAwardSuccess(const std::string& json);
/// What to tell the player; nothing when the answer cannot be read.
std::optional<std::string> readAwardFailure(const std::string& json);

}  // namespace vorlo
