#pragma once

#include <string_view>
#include <vector>

#include "game/vorlostage/zombie/Grid.h"

namespace rt {
struct ClipData;
}

namespace vorlo::zombie {

enum class Kind { SlowZombie, FastZombie, Grave, Stone, Hand, MaracasHand, Maracas, Shovel };

/// The clip class that a piece of each kind is made as.
std::string_view className(Kind kind);

/// A stage's map is its artwork: the board, the hero, and the pieces placed in the stage's clip. The order of
/// the pieces, back to front, numbers them, and the zombies decide in an order that depends on it.
struct Map {
  struct Piece {
    Kind kind;
    Block at{};
  };

  Block hero;
  std::vector<Piece> pieces;
};

/// Reads the map of a stage clip, which places `plane_mc` (the board, by its top-left corner), `sh_mc` and
/// `sh_stop` (the hero, moving and standing) and the pieces, each on the centre of its block. Throws
/// AssetError for a piece or a hero that is not on a block's centre, or a standing hero apart from the
/// moving one.
Map readMap(const rt::ClipData& stage);

}  // namespace vorlo::zombie
