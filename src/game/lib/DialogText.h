#pragma once

#include <string_view>

namespace vorlo {

/// What to ask a player who would stop a rewarded video before its end. No dialog asks it in this edition.
struct DialogText {
  static const std::string_view title;
  static const std::string_view message;
  static const std::string_view continueButton;
  static const std::string_view stopButton;
};

}  // namespace vorlo
