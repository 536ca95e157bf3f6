#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vorlo {

/// The game's tables: items, stage names, stage order, hints and cards.
///
/// A stage has two numbers. Its display number is its place on the select pages; its custom number is that of
/// its class, and picks its name, hints and cards.
class Pro {
 public:
  /// So many stages are open at first, and are kept open and uncleared.
  static constexpr int STAGE_RELEASE_NUM = 5;
  static constexpr int HINT_NUM_MAX = 3;
  static constexpr std::array<const char*, HINT_NUM_MAX> HINT_NAME{"提示１", "提示２", "提示３"};
  /// A line break inside a cell.
  static constexpr std::string_view CHAR_ENTER = "@";
  static constexpr int COLLECTION_RARE_1 = 1;
  static constexpr int COLLECTION_RARE_2 = 2;
  static constexpr int COLLECTION_RARE_3 = 3;
  static constexpr int COLLECTION_RARE_NUM = 3;
  static constexpr int COLLECTION_TYPE_ITEM = 0;
  static constexpr int COLLECTION_TYPE_GAMEOVER = 1;
  static constexpr int COLLECTION_TYPE_CLEAR = 2;
  static constexpr std::array<int, 3> REVIEW_YUDO_STAGE_NUM_ARRAY{5, 20, 31};

  /// The tables' texts, with a CR between lines.
  struct Texts {
    std::string items, stageNames, stageOrder, hints, cards;
  };

  /// Reads the files of `assets/tables`.
  void _init();
  void _init(const Texts& texts);

  int ITEM_NUM() const { return static_cast<int>(itemNameArray.size()); }
  /// -1 when there is no such item.
  int getItemNo(std::string_view key) const;
  /// The item's key; empty when out of range.
  std::string getItemName(int itemNo) const;

  int STAGE_NUM() const { return static_cast<int>(stageNameArray.size()); }
  std::string getStageName(int displayNo) const;
  /// Null when out of range.
  const std::vector<std::string>* getStageHintArray(int displayNo) const;
  /// From display number to custom number and back; -1 when there is none.
  int transrateStageCustomNo(int displayNo) const;
  int transrateCustomToStageNo(int customNo) const;

  // A card has a number in the whole table and an index among its stage's cards. Out of range, numbers,
  // indices and the type read -1, the count and the rarity 0, and texts are empty.
  int COLLECTION_NUM() const { return static_cast<int>(collectionArray.size()); }
  int getStageCollectionNum(int customNo) const;
  int getCollectionNo(int customNo, int index) const;
  /// The custom number of the card's stage.
  int getCollectionStageNo(int cardNo) const;
  int getCollectionStageIndex(int cardNo) const;
  std::string getCollectionTitle(int cardNo) const;
  int getCollectionRare(int cardNo) const;
  int getCollectionType(int cardNo) const;
  std::string getCollectionHint(int cardNo) const;

 private:
  struct Card {
    int stageNo = -1;
    int index = -1;
    std::string title;
    int rare = 0;
    int type = -1;
    std::string hint;
  };

  void readStageOrder(std::string_view text);
  void readCards(std::string_view text);
  const Card& card(int cardNo) const;

  std::vector<std::string> itemNameArray;
  std::vector<std::string> stageNameArray;
  std::vector<int> stageCustomArray;  ///< negative where a position is empty
  std::vector<std::vector<std::string>> stageHintArray;
  std::vector<Card> collectionArray;
};

}  // namespace vorlo
