#pragma once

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
};

/// With the repeats written out. A line that cannot be read becomes a step that fails.
std::vector<Case> readCases(std::string_view playthrough);

}  // namespace playtest
