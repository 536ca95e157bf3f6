#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace playtest {

struct Case;

/// Plays playthroughs and keeps the score. Each failed case writes `FILE:LINE: expected ..., found ...`.
class Runner {
 public:
  explicit Runner(std::ostream& out) : out_(out) {}

  void playFile(const std::string& file);
  void play(const std::string& name, std::string_view playthrough);
  /// Writes `N passed, N failed`, and says whether all passed.
  bool sumUp();

 private:
  void playCase(const std::string& name, const Case& played);
  void fail(const std::string& name, int line, std::string_view why);

  std::ostream& out_;
  int passed_ = 0;
  int failed_ = 0;
};

}  // namespace playtest
