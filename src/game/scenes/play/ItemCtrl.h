#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/scenes/play/IFCtrl.h"
#include "runtime/display/Clip.h"

namespace rt {
class Bitmap;
}

namespace vorlo {

class GameScene;
class Main;

/// The item bar. It stays closed while it is empty. Its slots are the parts `_in.icon0` to `_in.icon4`.
class ItemCtrl : public rt::Clip, public IFCtrl {
 public:
  static constexpr int ITEM_NUM_MAX = 5;

  ItemCtrl(Main& main, GameScene& scene);

  void _init() override;
  void play_loop() override;
  void _open() override;
  void _close() override;
  bool _isActive() const override { return stat == STAT_OPENED; }

  /// False when it is full.
  bool _add(int itemNo);
  /// Removes the first item of that number; false when none is held.
  bool _del(int itemNo);
  /// How many of that item are held; of all items when `itemNo` is negative.
  int getItemNum(int itemNo = -1) const;
  /// Slot by slot.
  const std::vector<int>& items() const { return items_; }
  /// The drag has ended.
  void _unlock();

 private:
  enum Stat { STAT_CLOSED, STAT_OPENING, STAT_OPENED, STAT_CLOSING };

  void enter(Stat next);
  void slideTo(double y);
  void onSlotPressed(int slot);
  void refresh();

  Main& main;
  GameScene& scene;
  rt::Clip& _in = part("_in");
  std::array<rt::Bitmap*, ITEM_NUM_MAX> icons_{};
  std::vector<int> items_;
  std::optional<int> draggedSlot_;
  Stat stat = STAT_CLOSED;
  int moveCnt_ = 0;
};

}  // namespace vorlo
