#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/vorlostage/zombie/Map.h"

namespace vorlo::zombie {

/// Which of the three stages: what each ending earns and what the items do.
struct Variant;

/// The rules of the zombie grid, knowing nothing of pictures: the stage plays them out and the solver
/// searches them, so what the test proves is what the player meets.
///
/// Each call starts or ends a phase; the stage animates what it started and then calls its end. A phase's
/// result is already in the board when the call returns. The zombies' phase follows a move by itself, and a
/// zombies' phase in which nobody acts gives the player his turn at once.
class Board {
 public:
  enum class Phase { Select, HeroMove, ZombieMove, Dig, Over };
  /// Bad endings 0 to 2 and the clear, as the stages number them.
  enum class Ending { None, Seized, Grave, Hand, Clear };
  enum class Item { Maracas, Shovel };
  enum class Have { No, Held, Used };

  struct Zombie {
    bool fast;
    Block at{};
    int muki = MUKI_DOWN;  ///< the facing shown
    int turnMuki = 0;      ///< the latest turn's target; 0 until the first
    bool detour = false;   ///< goes on the way it faces at its next decision
    bool active = true;
  };
  struct Piece {
    Block at{};
    bool active = true;
  };
  struct Pickup {
    Item item;
    Block at{};
    bool active = true;
  };

  /// What the zombies' decision set going, for the pictures.
  struct Action {
    int zombie;
    enum { Step, Turn } what;
    Block from, to;
    int mukiFrom, mukiTo;
  };
  /// A zombie that fell into a grave, and the stone that took the grave's place.
  struct Fall {
    int zombie, grave, stone;
  };
  /// What a phase brought.
  struct Outcome {
    Ending ending = Ending::None;
    int by = -1;  ///< the zombie, grave or hand of a bad ending
    int picked = -1;
    bool toBar = false;  ///< the pickup reached the item bar
    std::vector<Fall> falls;
    std::vector<Action> zombies;  ///< the zombies' phase that started
  };

  Board(const Map& map, const Variant& variant);

  /// The zombies' phase of set-up, which the constructor ran before the player's first turn.
  const Outcome& opening() const { return opening_; }

  Phase phase() const { return phase_; }
  Ending ending() const { return ending_; }
  /// Whether the marker of that direction shows. Only 1 to 4 are directions.
  bool canMove(int muki) const;
  /// Starts the hero's step; false when its marker does not show.
  bool startMove(int muki);
  Outcome endMove();
  Outcome endZombies();

  /// Calms a hand. False outside the player's turn, without the maracas, or for a hand that is gone.
  bool giveMaracas(int hand);
  /// Whether a dig there would be taken. Refused off the board, on a grave, a pickup or an obstacle, and
  /// where it would leave the hero no marker while a zombie is still about.
  bool canDig(Block at) const;
  bool startDig(Block at);
  Outcome endDig();

  // ---- What the pictures follow ----

  Block hero() const { return hero_; }
  Block previous() const { return prev_; }
  const std::vector<Zombie>& zombies() const { return zombies_; }
  const std::vector<Piece>& graves() const { return graves_; }
  const std::vector<Piece>& stones() const { return stones_; }
  const std::vector<Piece>& hands() const { return hands_; }
  const std::vector<Piece>& maracasHands() const { return maracasHands_; }
  const std::vector<Pickup>& pickups() const { return pickups_; }
  Have have(Item item) const { return have_[static_cast<int>(item)]; }
  int activeZombies() const;

  /// Stands for the whole state, for the solver.
  std::string key() const;

 private:
  friend struct BoardProbe;  // sets up a position in the tests

  enum LayerId { SH, TEKI, HAND, MARAKASU_HAND, HAKA, STONE, ITEM, LAYER_NUM };
  // A block holds a piece number, or -1; a byte each keeps the solver's copies small.
  using Layer = std::array<std::array<std::int8_t, Y_GYOU_NUM>, X_RETSU_NUM>;

  int at(LayerId layer, Block block) const;
  template <class Pieces>
  void rebuild(LayerId layer, const Pieces& pieces);
  void rebuildAll();
  bool isShougaibutsu(Block block) const;
  int getShHitHandNo() const;
  bool anyMarker() const;

  /// The movement decision: starts the zombies' phase, or gives the player his turn when nobody acts.
  void startZombies(Outcome& outcome);
  bool setTekiMove(Outcome& outcome);
  int chooseDirection(Zombie& zombie) const;
  /// The checks that end a phase: a bad ending, the pickup, the falls, the clear.
  void endPhase(Outcome& outcome, bool heroMoved);
  void fillGraves(Outcome& outcome);
  void choose(Ending ending, int by, Outcome& outcome);

  const Variant& variant_;
  Phase phase_ = Phase::ZombieMove;
  Ending ending_ = Ending::None;
  Block hero_, prev_;
  Block dig_;
  std::vector<Zombie> zombies_;
  std::vector<Piece> graves_, stones_, hands_, maracasHands_;
  std::vector<Pickup> pickups_;
  std::array<Have, 2> have_{Have::No, Have::No};
  std::array<Layer, LAYER_NUM> layers_{};
  std::vector<Action> pending_;  ///< the zombies' phase under way
  Outcome opening_;
};

}  // namespace vorlo::zombie
