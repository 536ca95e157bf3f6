#pragma once

#include <array>
#include <functional>

namespace vorlo {

/// The supermarket's tower of fifteen egg packs, three columns of five, and its rules; it knows no pictures.
/// Slot i lies in row i / 3 (row 0 at the top) and column i % 3 (0 left, 1 centre, 2 right).
class EggTower {
 public:
  enum Pack { WHITE, RED, NONE };
  static constexpr int SLOTS = 15;
  static constexpr int COLUMNS = 3;

  /// Called whenever a slot changes, so that the owner can show its pack.
  explicit EggTower(std::function<void(int slot, Pack pack)> shown) : shown_(std::move(shown)) {}

  Pack at(int slot) const { return packs_[slot]; }
  /// Ignores a slot outside the tower.
  void set(int slot, Pack pack);
  /// Lays the pack on top of that column; false for NONE or a full column.
  bool stack(int column, Pack pack);
  /// Every pack above an emptied slot drops one row.
  void settle(int slot);
  int count(int column) const;
  /// The lowest-numbered slot that holds a pack, or SLOTS when the tower is empty.
  int firstPack() const;
  /// Whether a pack lies on the one in that slot, so that it cannot be taken.
  bool covered(int slot) const { return slot >= COLUMNS && packs_[slot - COLUMNS] != NONE; }
  /// Whether some column is down to one pack or none, which brings the tower down.
  bool toppling() const;

 private:
  std::function<void(int, Pack)> shown_;
  std::array<Pack, SLOTS> packs_{};
};

}  // namespace vorlo
