/*
 * Keeps the packs of a three-column tower in one array, row by row, and reports each change
 * through `shown_`; the rules work by stepping COLUMNS slots up or down.
 */
#include "game/vorlostage/EggTower.h"

namespace vorlo {

void EggTower::set(int slot, Pack pack) {
  if (slot < 0 || slot >= SLOTS) return;
  packs_[slot] = pack;
  shown_(slot, pack);
}

bool EggTower::stack(int column, Pack pack) {
  if (pack == NONE) return false;
  for (int slot = SLOTS - COLUMNS + column; slot >= 0; slot -= COLUMNS) {
    if (packs_[slot] != NONE) continue;
    set(slot, pack);
    return true;
  }
  return false;
}

// The gap climbs: with slot 13 empty, the pack in 10 moves to 13, 7 to 10, and so on until slot 1
// is empty. A slot that still holds a pack moves nothing.
void EggTower::settle(int slot) {
  for (; slot >= COLUMNS && slot < SLOTS && packs_[slot] == NONE; slot -= COLUMNS) {
    set(slot, packs_[slot - COLUMNS]);
    set(slot - COLUMNS, NONE);
  }
}

int EggTower::count(int column) const {
  int packs = 0;
  for (int slot = column; slot < SLOTS; slot += COLUMNS) packs += packs_[slot] != NONE;
  return packs;
}

int EggTower::firstPack() const {
  for (int slot = 0; slot < SLOTS; ++slot) {
    if (packs_[slot] != NONE) return slot;
  }
  return SLOTS;
}

bool EggTower::toppling() const {
  for (int column = 0; column < COLUMNS; ++column) {
    if (count(column) <= 1) return true;
  }
  return false;
}

}  // namespace vorlo
