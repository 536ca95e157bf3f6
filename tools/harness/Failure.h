#pragma once

#include <stdexcept>
#include <string>

namespace harness {

/// The game did not allow, or did not do, what was asked of it.
class Failure : public std::runtime_error {
 public:
  Failure(const std::string& expected, const std::string& found)
      : runtime_error("expected " + expected + ", found " + found) {}
};

}  // namespace harness
