/*
 * Does the arithmetic of blocks and directions, with no state, for reading the map and for the
 * movement rules.
 */
#include "game/vorlostage/zombie/Grid.h"

namespace vorlo::zombie {

Block Block::next(int muki) const {
  switch (muki) {
    case MUKI_UP: return {x, y - 1};
    case MUKI_RIGHT: return {x + 1, y};
    case MUKI_DOWN: return {x, y + 1};
    case MUKI_LEFT: return {x - 1, y};
    default: return *this;
  }
}

namespace {

// Offset 79 gives 0, 80 gives 1 and 640 gives 8 for blocks of 80; a negative offset gives 0.
int countOf(int offset, int size, int count) {
  for (int i = 0; i < count; ++i) {
    if (offset < size * (i + 1)) return i;
  }
  return count;
}

}  // namespace

int getXRetsuNo(int px) { return countOf(px, BLOCK_WIDTH, X_RETSU_NUM); }
int getYGyouNo(int py) { return countOf(py, BLOCK_HEIGHT, Y_GYOU_NUM); }

int getMuki(Block from, Block to) {
  const int dx = to.x - from.x, dy = to.y - from.y;
  if (dy * dy > dx * dx) return dy < 0 ? MUKI_UP : MUKI_DOWN;
  return dx < 0 ? MUKI_LEFT : MUKI_RIGHT;
}

int getMukiX(int x1, int x2) { return x2 < x1 ? MUKI_LEFT : x2 > x1 ? MUKI_RIGHT : MUKI_NONE; }
int getMukiY(int y1, int y2) { return y2 < y1 ? MUKI_UP : y2 > y1 ? MUKI_DOWN : MUKI_NONE; }

bool isNextBlock(Block a, Block b) {
  const int dx = a.x - b.x, dy = a.y - b.y;
  return dx * dx + dy * dy == 1;
}

// The second remainder is for negative sums: one quarter anticlockwise from up is (-1 + 4) % 4 + 1
// = 4, left.
int turned(int muki, int quarters) { return ((muki - 1 + quarters) % 4 + 4) % 4 + 1; }

}  // namespace vorlo::zombie
