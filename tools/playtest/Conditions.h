#pragma once

#include <functional>
#include <string>

namespace playtest {

class Player;
class Words;

struct Observation {
  bool holds;
  std::string found;  ///< how things stand, for the message of a failure
};

struct Condition {
  std::string text;
  std::function<Observation(Player&)> observe;
};

Condition readCondition(Words& words);

}  // namespace playtest
