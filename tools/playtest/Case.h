#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "playtest/Commands.h"
#include "playtest/Player.h"

namespace playtest {

struct Step {
  int line;
  Command command;
};

/// What is played on one new save.
struct Case {
  Setup setup;
  std::vector<Step> steps;
  bool wanders = false;      ///< a monkey plays in it
  std::optional<int> stage;  ///< the custom number of the stage that it begins in, if it begins with `stage`
};

/// With the repeats written out. A line that cannot be read becomes a step that fails.
std::vector<Case> readCases(std::string_view playthrough);
/// The text of a playthrough file; nothing when there is none to read.
std::optional<std::string> readPlaythrough(const std::string& file);

struct CaseFailure {
  int line;
  std::string why;  ///< `expected ..., found ...`
};

/// Plays the steps on the player's game, up to the first that fails.
std::optional<CaseFailure> playSteps(const Case& played, Player& player);

/// Plays those cases of the file (all, if none is chosen) on the player's save, one after another. The file
/// is found beside the one being played. A failure is thrown as `HostedFailure`.
void playHosted(Player& player, const std::string& file, const std::vector<int>& chosen);

/// Says where in the hosted file the failure was: `FILE:LINE: expected ..., found ...`.
class HostedFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace playtest
