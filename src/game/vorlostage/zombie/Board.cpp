/*
 * Plays the rules of a grid on which a hero, zombies, graves, stones, hands and pickups stand,
 * phase by phase. The piece lists hold the state; layers_ is an index from block to piece number
 * and has to be rebuilt when a list changes. A step goes startMove, endMove, then endZombies if a
 * zombie acted, and endPhase judges the board after each side has moved. Digging and calming a
 * hand stay inside the player's turn and start no zombies' phase.
 */
#include "game/vorlostage/zombie/Board.h"

#include <algorithm>
#include <stdexcept>

#include "game/vorlostage/zombie/Variant.h"

namespace vorlo::zombie {
namespace {

constexpr std::array kMukis{MUKI_UP, MUKI_RIGHT, MUKI_DOWN, MUKI_LEFT};

int distance(Block a, Block b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); }

template <class Pieces>
int firstInactive(const Pieces& pieces) {
  const auto found = std::ranges::find_if(pieces, [](const auto& piece) { return !piece.active; });
  // Set-up makes a spare for every grave and hand that a play can have.
  if (found == pieces.end()) throw std::logic_error("the zombie grid ran out of spare pieces");
  return static_cast<int>(found - pieces.begin());
}

}  // namespace

Board::Board(const Map& map, const Variant& variant) : variant_(variant), hero_(map.hero), prev_(map.hero) {
  // Each shovel counts as one more possible grave: 3 stones, 2 graves and 1 shovel give 6 stone
  // slots, 3 of them spare.
  int shovels = 0;
  for (const Map::Piece& piece : map.pieces) {
    switch (piece.kind) {
      case Kind::SlowZombie:
      case Kind::FastZombie:
        zombies_.push_back({.fast = piece.kind == Kind::FastZombie, .at = piece.at});
        break;
      case Kind::Grave: graves_.push_back({piece.at}); break;
      case Kind::Stone: stones_.push_back({piece.at}); break;
      case Kind::Hand: hands_.push_back({piece.at}); break;
      case Kind::MaracasHand: maracasHands_.push_back({piece.at}); break;
      case Kind::Maracas: pickups_.push_back({Item::Maracas, piece.at}); break;
      case Kind::Shovel:
        pickups_.push_back({Item::Shovel, piece.at});
        ++shovels;
        break;
    }
  }
  // Every grave, a dug one too, fills at most once; every hand is calmed at most once.
  stones_.resize(stones_.size() + graves_.size() + shovels, {.active = false});
  maracasHands_.resize(maracasHands_.size() + hands_.size(), {.active = false});
  // The first decision reads obstacles and zombies from the layers, so they have to stand before
  // it.
  rebuildAll();
  startZombies(opening_);
}

int Board::activeZombies() const {
  return static_cast<int>(
      std::ranges::count_if(zombies_, [](const Zombie& zombie) { return zombie.active; }));
}

// ---- Layers ----

int Board::at(LayerId layer, Block block) const {
  return block.onBoard() ? layers_[layer][block.x][block.y] : -1;
}

template <class Pieces>
void Board::rebuild(LayerId layer, const Pieces& pieces) {
  for (auto& column : layers_[layer]) column.fill(-1);
  // Of two on one block the later one stands in the layer.
  for (int i = 0; i < static_cast<int>(pieces.size()); ++i) {
    if (pieces[i].active && pieces[i].at.onBoard())
      layers_[layer][pieces[i].at.x][pieces[i].at.y] = static_cast<std::int8_t>(i);
  }
}

void Board::rebuildAll() {
  for (auto& column : layers_[SH]) column.fill(-1);
  layers_[SH][hero_.x][hero_.y] = 1;
  rebuild(TEKI, zombies_);
  rebuild(HAND, hands_);
  rebuild(MARAKASU_HAND, maracasHands_);
  rebuild(HAKA, graves_);
  rebuild(STONE, stones_);
  rebuild(ITEM, pickups_);
}

// Graves and pickups do not stop a zombie, which is how one comes to stand on a grave and fall.
bool Board::isShougaibutsu(Block block) const {
  return !block.onBoard() || at(STONE, block) >= 0 || at(MARAKASU_HAND, block) >= 0 || at(HAND, block) >= 0;
}

int Board::getShHitHandNo() const {
  for (const int muki : {MUKI_RIGHT, MUKI_LEFT, MUKI_DOWN, MUKI_UP}) {
    if (const int hand = at(HAND, hero_.next(muki)); hand >= 0) return hand;
  }
  return -1;
}

// ---- The hero's turn ----

bool Board::canMove(int muki) const {
  if (phase_ != Phase::Select || muki < MUKI_UP || muki > MUKI_LEFT) return false;
  // A hand, a zombie or a grave on the target does not take the marker away: the hero may walk
  // into a bad ending.
  const Block target = hero_.next(muki);
  return target.onBoard() && at(STONE, target) < 0 && at(MARAKASU_HAND, target) < 0;
}

bool Board::anyMarker() const {
  return std::ranges::any_of(kMukis, [&](int muki) { return canMove(muki); });
}

bool Board::startMove(int muki) {
  if (!canMove(muki)) return false;
  prev_ = hero_;
  hero_ = hero_.next(muki);
  phase_ = Phase::HeroMove;
  return true;
}

Board::Outcome Board::endMove() {
  Outcome outcome;
  if (phase_ == Phase::HeroMove) endPhase(outcome, true);
  return outcome;
}

Board::Outcome Board::endZombies() {
  Outcome outcome;
  if (phase_ != Phase::ZombieMove) return outcome;
  for (const Action& action : pending_) {
    Zombie& zombie = zombies_[action.zombie];
    zombie.muki = action.mukiTo;
    zombie.at = action.to;
  }
  pending_.clear();
  endPhase(outcome, false);
  return outcome;
}

bool Board::giveMaracas(int hand) {
  if (phase_ != Phase::Select || have(Item::Maracas) != Have::Held || hand < 0 ||
      hand >= static_cast<int>(hands_.size()) || !hands_[hand].active) {
    return false;
  }
  // The spare takes over the hand's block. It now stops the hero as well as the zombies, but
  // standing beside it no longer ends the game.
  maracasHands_[firstInactive(maracasHands_)] = {hands_[hand].at};
  hands_[hand].active = false;
  have_[static_cast<int>(Item::Maracas)] = Have::Used;
  rebuild(HAND, hands_);
  rebuild(MARAKASU_HAND, maracasHands_);
  return true;
}

// ---- The shovel ----

bool Board::canDig(Block block) const {
  if (!variant_.shovel || phase_ != Phase::Select || have(Item::Shovel) != Have::Held) return false;
  if (!block.onBoard() || at(HAKA, block) >= 0 || at(ITEM, block) >= 0 || isShougaibutsu(block)) return false;
  // A stone left where a zombie fell may wall the hero in for good while another zombie still walks. Only a
  // block beside him can take a marker away.
  if (!isNextBlock(block, hero_)) return true;
  // The dig is played out on a copy, falls included, since a zombie on that block turns the grave
  // to stone at once. endDig does not call canDig, so this cannot recurse. A clear leaves the copy
  // in Phase::Over and is allowed.
  Board after = *this;
  after.dig_ = block;
  after.phase_ = Phase::Dig;
  after.endDig();
  return after.phase_ != Phase::Select || after.activeZombies() == 0 || after.anyMarker();
}

bool Board::startDig(Block block) {
  if (!canDig(block)) return false;
  dig_ = block;
  phase_ = Phase::Dig;
  have_[static_cast<int>(Item::Shovel)] = Have::Used;
  return true;
}

Board::Outcome Board::endDig() {
  Outcome outcome;
  if (phase_ != Phase::Dig) return outcome;
  graves_.push_back({dig_});
  rebuild(HAKA, graves_);
  if (const int grave = at(HAKA, hero_); grave >= 0) {
    choose(Ending::Grave, grave, outcome);
    return outcome;
  }
  fillGraves(outcome);
  // Without a fall there is no clear, even when no zombie is active.
  if (!outcome.falls.empty() && activeZombies() == 0) {
    choose(Ending::Clear, -1, outcome);
  } else {
    phase_ = Phase::Select;
  }
  return outcome;
}

// ---- The end of a phase ----

void Board::choose(Ending ending, int by, Outcome& outcome) {
  phase_ = Phase::Over;
  ending_ = ending;
  outcome.ending = ending;
  outcome.by = by;
  outcome.zombies.clear();
  pending_.clear();
}

void Board::endPhase(Outcome& outcome, bool heroMoved) {
  if (heroMoved) {
    for (auto& column : layers_[SH]) column.fill(-1);
    layers_[SH][hero_.x][hero_.y] = 1;
  } else {
    rebuild(TEKI, zombies_);
  }
  // The order decides between endings that hold together: a hero on a grave beside a hand gets
  // Ending::Grave. Each of them also comes before the pickup, so an item on that block is then not
  // taken.
  if (const int zombie = at(TEKI, hero_); zombie >= 0) return choose(Ending::Seized, zombie, outcome);
  if (const int grave = at(HAKA, hero_); grave >= 0) return choose(Ending::Grave, grave, outcome);
  if (const int hand = getShHitHandNo(); hand >= 0) return choose(Ending::Hand, hand, outcome);

  if (const int item = at(ITEM, hero_); item >= 0) {
    Pickup& pickup = pickups_[item];
    Have& have = have_[static_cast<int>(pickup.item)];
    outcome.picked = item;
    // A second one of an item that has been taken only leaves the board.
    outcome.toBar = have == Have::No;
    if (outcome.toBar) have = Have::Held;
    pickup.active = false;
    rebuild(ITEM, pickups_);
  }
  fillGraves(outcome);
  if (!outcome.falls.empty() && activeZombies() == 0) return choose(Ending::Clear, -1, outcome);

  if (heroMoved) {
    startZombies(outcome);
  } else {
    phase_ = Phase::Select;
  }
}

void Board::fillGraves(Outcome& outcome) {
  for (int n = 0; n < static_cast<int>(zombies_.size()); ++n) {
    Zombie& zombie = zombies_[n];
    const int grave = zombie.active ? at(HAKA, zombie.at) : -1;
    // The grave layer is rebuilt only after the loop and still shows a grave filled earlier in
    // this pass; the active test keeps a second zombie on that block from filling it again.
    if (grave < 0 || !graves_[grave].active) continue;
    const int stone = firstInactive(stones_);
    stones_[stone] = {graves_[grave].at};
    zombie.active = false;
    graves_[grave].active = false;
    outcome.falls.push_back({n, grave, stone});
  }
  if (outcome.falls.empty()) return;
  rebuild(TEKI, zombies_);
  rebuild(HAKA, graves_);
  rebuild(STONE, stones_);
}

// ---- The zombies' decision ----

void Board::startZombies(Outcome& outcome) {
  phase_ = Phase::ZombieMove;
  // setTekiMove returns false both when nobody acts and after a seizure. The phase tells them
  // apart, so a finished game is not handed back to the player.
  if (!setTekiMove(outcome) && phase_ != Phase::Over) phase_ = Phase::Select;
}

bool Board::setTekiMove(Outcome& outcome) {
  // Nearest first; of equal distance, the later in the list first.
  std::vector<int> order;
  // The >= puts a newcomer before its equals: zombies 0, 1 and 2 at squared distances 4, 1 and 4
  // go in the order 1, 2, 0.
  for (int n = 0; n < static_cast<int>(zombies_.size()); ++n) {
    const int d = distance(zombies_[n].at, hero_);
    const auto before =
        std::ranges::find_if(order, [&](int placed) { return distance(zombies_[placed].at, hero_) >= d; });
    order.insert(before, n);
  }

  bool acted = false;
  for (const int n : order) {
    Zombie& zombie = zombies_[n];
    if (!zombie.active) continue;
    const int muki = chooseDirection(zombie);
    const Block next = zombie.at.next(muki);
    // turnMuki starts at 0, which is no direction, so a slow zombie's first decision is a turn
    // even towards where it already faces. It steps only when a later decision picks the same way
    // again.
    if (!zombie.fast && muki != zombie.turnMuki) {
      // A slow zombie spends the phase turning, whatever lies that way.
      outcome.zombies.push_back({n, Action::Turn, zombie.at, zombie.at, zombie.muki, muki});
      zombie.turnMuki = muki;
      acted = true;
      continue;
    }
    // Until the phase ends the layer marks the blocks being left as well as those already claimed,
    // so a zombie enters neither, and the nearer one, deciding first, gets a contested block. A
    // blocked zombie does not count as acting.
    if (at(TEKI, next) >= 0 || isShougaibutsu(next)) continue;
    layers_[TEKI][next.x][next.y] = static_cast<std::int8_t>(n);
    if (next == hero_) {
      // The seizure picture faces the way of the lunge.
      zombie.turnMuki = muki;
      zombie.active = false;
      choose(Ending::Seized, n, outcome);
      return false;
    }
    outcome.zombies.push_back({n, Action::Step, zombie.at, next, zombie.muki, muki});
    acted = true;
  }
  pending_ = outcome.zombies;
  return acted;
}

// Heads for the hero if he is beside the zombie, else for the block he last left if that is, else
// along the longer axis, and looks round an obstacle in that way. Other zombies are no obstacles
// here, so one behind another waits. It clears and sets zombie.detour, so call it once per
// decision.
int Board::chooseDirection(Zombie& zombie) const {
  const int facing = zombie.muki;
  if (zombie.detour) {
    // It keeps to its detour, even when that way is blocked.
    zombie.detour = false;
    return facing;
  }
  std::vector<int> preferred{facing};
  int muki;
  if (isNextBlock(zombie.at, hero_)) {
    muki = getMuki(zombie.at, hero_);
  } else if (isNextBlock(zombie.at, prev_)) {
    muki = getMuki(zombie.at, prev_);
  } else {
    muki = getMuki(zombie.at, hero_);
    const int mx = getMukiX(zombie.at.x, hero_.x), my = getMukiY(zombie.at.y, hero_.y);
    preferred = {muki};
    if (facing == mx) {
      preferred.insert(preferred.end(), {facing, my});
    } else if (facing == my) {
      preferred.insert(preferred.end(), {facing, mx});
    }
  }
  if (!isShougaibutsu(zombie.at.next(muki))) return muki;

  const auto search = [&](int sense, int& count) -> int {
    // The count starts at 1 for the blocked way itself. With up and right blocked, clockwise from
    // up reaches down at 3 and anticlockwise reaches left at 2.
    for (count = 1; count <= 4; ++count) {
      const int candidate = turned(muki, sense * (count - 1));
      if (!isShougaibutsu(zombie.at.next(candidate))) return candidate;
    }
    return MUKI_NONE;
  };
  int clockwiseCount, anticlockwiseCount;
  const int clockwise = search(1, clockwiseCount), anticlockwise = search(-1, anticlockwiseCount);
  // Both searches try all four ways, so one that finds nothing means the zombie is shut in. It
  // gets the blocked way back, and setTekiMove refuses the step.
  if (clockwise == MUKI_NONE) return muki;

  // A preferred way beats a shorter turn. From (3, 3) towards a hero at (6, 5) the way is right;
  // if that is blocked, a zombie facing down has the list right, down, right, and with up and down
  // both open it takes down.
  const auto match = std::ranges::find_if(
      preferred, [&](int entry) { return entry == clockwise || entry == anticlockwise; });
  if (match != preferred.end()) {
    muki = *match;
  } else {
    muki = clockwiseCount < anticlockwiseCount ? clockwise : anticlockwise;
  }
  // The flag holds this way for one more decision. A slow zombie turns now and steps next time;
  // without the flag the next decision could turn it back first.
  if (muki != facing) zombie.detour = true;
  return muki;
}

// ---- For the solver ----

std::string Board::key() const {
  // Zombie speeds and the kinds and places of pickups never change and are left out, so compare
  // keys only between boards of one map and variant. prev_, turnMuki and detour have to be in:
  // boards that differ only there can go on differently.
  std::string key;
  const auto put = [&](int value) { key.push_back(static_cast<char>(value)); };
  const auto putBlock = [&](Block block) {
    put(block.x);
    put(block.y);
  };
  put(static_cast<int>(phase_));
  put(static_cast<int>(ending_));
  putBlock(hero_);
  putBlock(prev_);
  for (const Have have : have_) put(static_cast<int>(have));
  for (const Zombie& zombie : zombies_) {
    putBlock(zombie.at);
    put(zombie.muki);
    put(zombie.turnMuki);
    put(zombie.detour);
    put(zombie.active);
  }
  for (const auto* pieces : {&graves_, &stones_, &hands_, &maracasHands_}) {
    for (const Piece& piece : *pieces) {
      putBlock(piece.at);
      put(piece.active);
    }
  }
  for (const Pickup& pickup : pickups_) put(pickup.active);
  return key;
}

}  // namespace vorlo::zombie
