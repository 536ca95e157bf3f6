#pragma once

#include <compare>

namespace vorlo::zombie {

// The zombie grid: 8 x 8 blocks of 80 pixels, addressed (column, row) from the top left.

inline constexpr int X_RETSU_NUM = 8;
inline constexpr int Y_GYOU_NUM = 8;
inline constexpr int BLOCK_WIDTH = 80;
inline constexpr int BLOCK_HEIGHT = 80;

/// Clockwise is ascending; 0 is no direction.
enum Muki : int { MUKI_NONE = 0, MUKI_UP = 1, MUKI_RIGHT = 2, MUKI_DOWN = 3, MUKI_LEFT = 4 };

/// Differences of blocks are signed: unsigned ones would only ever point right or down.
struct Block {
  int x = 0, y = 0;

  bool onBoard() const { return 0 <= x && x < X_RETSU_NUM && 0 <= y && y < Y_GYOU_NUM; }
  /// One block away; any other direction gives the same block.
  Block next(int muki) const;
  auto operator<=>(const Block&) const = default;
};

/// The column of an x offset from the board's corner: 0 below it, 8 past its edge.
int getXRetsuNo(int px);
int getYGyouNo(int py);

/// Along the axis of the larger distance; a diagonal tie goes along the row, and no distance gives right.
int getMuki(Block from, Block to);
int getMukiX(int x1, int x2);
int getMukiY(int y1, int y2);
/// Side by side in a row or a column; not diagonal, not the same block.
bool isNextBlock(Block a, Block b);
/// `quarters` steps clockwise, or anticlockwise when negative.
int turned(int muki, int quarters);

}  // namespace vorlo::zombie
