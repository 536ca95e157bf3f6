#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "playtest/Shots.h"

namespace playtest {

struct Case;

/// Plays playthroughs and keeps the score. Each failed case writes `FILE:LINE: expected ..., found ...`.
/// With `shots`, it shoots the places that each case reaches, and passes over the cases with a monkey.
class Runner {
 public:
  explicit Runner(std::ostream& out, std::optional<ShotSettings> shots = std::nullopt)
      : out_(out), shots_(std::move(shots)) {}

  void playFile(const std::string& file);
  void play(const std::string& name, std::string_view playthrough);
  /// Writes `N passed, N failed` and, when some were passed over, `, N skipped`. Says whether all passed.
  bool sumUp();

 private:
  /// `number` counts from 1 in the file.
  void playCase(const std::string& name, const Case& played, int number);
  void fail(const std::string& name, int line, std::string_view why);

  std::ostream& out_;
  std::optional<ShotSettings> shots_;
  int passed_ = 0;
  int failed_ = 0;
  int skipped_ = 0;
};

}  // namespace playtest
