#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/vorlostage/zombie/Board.h"

namespace vorlo::zombie {

/// One thing the player can do on his turn.
struct Play {
  enum { Move, Maracas, Dig } what;
  int muki = 0;   ///< of a move
  int hand = -1;  ///< given the maracas
  Block at{};     ///< dug

  std::string text() const;
};
using Line = std::vector<Play>;

/// Everything that the player's choices can lead to, found breadth first from the end of the opening.
struct Solution {
  /// The opening phase, up to the player's first turn.
  std::vector<Board::Outcome> opening;
  /// The player's turns, as the board first offers them.
  int states = 0;
  int winnable = 0;
  /// Turns that can reach no ending at all, and turns that show no marker while a zombie walks.
  int stuck = 0;
  int markerless = 0;
  /// The shortest line to each card of the stage and to the clear.
  std::map<int, Line> cards;
  Line clear;
  bool cleared = false;
};

Solution solve(const Map& map, const Variant& variant);

/// Plays a line from the start; the outcomes of every phase, in order.
std::vector<Board::Outcome> replay(Board& board, const Line& line);

}  // namespace vorlo::zombie
