#pragma once

#include <optional>

namespace rt {
class Bitmap;
}

namespace vorlo {

class GameScene;

/// Carries an item from the bar to the stage, above the finger so that the player can see it.
class ItemDrag {
 public:
  static constexpr int ITEM_SELECTED_BITMAP_SIZE = 120;
  static constexpr int ITEM_Y_ZURE = -75;

  /// Adds its icon in front of what the scene has so far.
  explicit ItemDrag(GameScene& scene);

  void pickUp(int itemNo);
  void follow();
  /// Offers the item to the stage where the icon is. Nothing happens when none is carried.
  void drop();

 private:
  GameScene& scene_;
  rt::Bitmap& icon_;
  std::optional<int> itemNo_;
};

}  // namespace vorlo
