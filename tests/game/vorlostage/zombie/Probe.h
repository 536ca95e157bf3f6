#pragma once

#include <string>
#include <vector>

#include "game/vorlostage/zombie/Board.h"
#include "game/vorlostage/zombie/Variant.h"

namespace vorlo::zombie {

/// A zombie as a position needs it.
struct Posed {
  Block at;
  int muki;
  bool fast = false;
  bool detour = false;
  int turnMuki = -1;  ///< the facing unless said
};

/// Sets up a board in the middle of a play.
struct BoardProbe {
  /// The pieces of the map; the hero's turn, with the zombies posed.
  static Board select(Map map, const std::vector<Posed>& zombies, Block previous,
                      const Variant& variant = kStage4) {
    for (const Posed& zombie : zombies) {
      map.pieces.push_back({zombie.fast ? Kind::FastZombie : Kind::SlowZombie, zombie.at});
    }
    Board board(map, variant);
    for (int n = 0; n < static_cast<int>(zombies.size()); ++n) {
      Board::Zombie& zombie = board.zombies_[n];
      zombie.muki = zombies[n].muki;
      zombie.turnMuki = zombies[n].turnMuki < 0 ? zombies[n].muki : zombies[n].turnMuki;
      zombie.detour = zombies[n].detour;
      zombie.active = true;
    }
    board.prev_ = previous;
    board.ending_ = Board::Ending::None;
    board.pending_.clear();
    board.phase_ = Board::Phase::Select;
    board.rebuildAll();
    return board;
  }

  static Board::Outcome decide(Board& board) {
    Board::Outcome outcome;
    board.startZombies(outcome);
    return outcome;
  }

  static void give(Board& board, Board::Item item) {
    board.have_[static_cast<int>(item)] = Board::Have::Held;
  }
};

/// What a phase started, in the order the zombies decided: "1 step 3,3; 0 turn 1", or "seized by 0".
inline std::string describe(const Board::Outcome& outcome) {
  if (outcome.ending == Board::Ending::Seized) return "seized by " + std::to_string(outcome.by);
  std::string text;
  for (const Board::Action& action : outcome.zombies) {
    if (!text.empty()) text += "; ";
    text += std::to_string(action.zombie);
    text += action.what == Board::Action::Step
                ? " step " + std::to_string(action.to.x) + "," + std::to_string(action.to.y)
                : " turn " + std::to_string(action.mukiTo);
  }
  return text;
}

}  // namespace vorlo::zombie
