#pragma once

#include <functional>

namespace playtest {

class Player;
class Words;

/// Throws when the case fails.
using Command = std::function<void(Player&)>;

/// Any command that plays the game. Those that shape the cases (`seed`, `device`, `repeat`) are the reader's.
Command readCommand(Words& words);

}  // namespace playtest
