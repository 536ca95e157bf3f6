/*
 * Reads five text tables into vectors and answers lookups by number. Stage queries first turn a
 * display number into a custom number through stageCustomArray, while cards are stored flat and
 * found by the custom number of their stage and an index within it. _init() must run before the
 * lookups find anything. Lookups out of range fall back to -1, 0, null or empty text.
 */
#include "game/lib/Pro.h"

#include <algorithm>
#include <utility>

#include "game/system/store/StoreValue.h"
#include "runtime/Runtime.h"
#include "runtime/assets/Library.h"
#include "runtime/core/Strings.h"

namespace vorlo {
namespace {

using Strings = std::vector<std::string>;

constexpr char kLineBreak = '\r';

// The order of the cells in a line of the card table; the last entry counts the columns.
enum CardColumn {
  COLLECTION_COLUMN_STAGENO,
  COLLECTION_COLUMN_TITLE,
  COLLECTION_COLUMN_RARE,
  COLLECTION_COLUMN_TYPE,
  COLLECTION_COLUMN_HINT,
  kCardColumns
};

/// In the file an LF ends every line; in a table's text a CR stands between them.
std::string tableText(const std::string& name) {
  // One final LF is removed, as it would otherwise become a separator with an extra empty line
  // after it.
  std::string text = rt::Runtime::current().library().text("tables/" + name + ".txt");
  if (text.ends_with('\n')) text.pop_back();
  std::ranges::replace(text, '\n', kLineBreak);
  return text;
}

// Empty pieces vanish and later ones move up, so a blank line in the item or stage name table
// takes no number.
Strings filledPieces(std::string_view text, char separator) {
  Strings pieces = rt::split(text, separator);
  std::erase(pieces, "");
  return pieces;
}

// The marker becomes a CR only here, after the table has been cut into lines; done earlier, it
// would split the line. "a@b,c" gives two cells, the first with a line break inside.
Strings cells(std::string_view line) {
  return filledPieces(rt::replaceAll(line, Pro::CHAR_ENTER, "\r"), ',');
}

int integer(std::string_view text) { return static_cast<int>(readInteger(text)); }

// Returns null for a negative or too large index. The pointer goes into the vector, so it lasts
// only until the table is read again.
template <class T>
const T* element(const std::vector<T>& list, int index) {
  return index >= 0 && std::cmp_less(index, list.size()) ? &list[index] : nullptr;
}

template <class T, class Wanted>
int indexOf(const std::vector<T>& list, const Wanted& wanted) {
  const auto found = std::find(list.begin(), list.end(), wanted);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

}  // namespace

void Pro::_init() {
  _init({tableText("items"), tableText("stage-names"), tableText("stage-order"), tableText("hints"),
         tableText("cards")});
}

// Everything is reset first, so a second call replaces the tables and does not append to them.
void Pro::_init(const Texts& texts) {
  *this = {};
  itemNameArray = filledPieces(texts.items, kLineBreak);
  stageNameArray = filledPieces(texts.stageNames, kLineBreak);
  readStageOrder(texts.stageOrder);
  // Blank lines are kept here, because a line's position is the custom number that its hints
  // belong to.
  for (const auto& line : rt::split(texts.hints, kLineBreak)) stageHintArray.push_back(cells(line));
  readCards(texts.cards);
}

void Pro::readStageOrder(std::string_view text) {
  // Gaps inside the order stay as negative entries, so that later stages keep their display
  // numbers; those at the end are trimmed.
  for (const auto& line : rt::split(text, kLineBreak)) stageCustomArray.push_back(integer(line));
  while (!stageCustomArray.empty() && stageCustomArray.back() < 0) stageCustomArray.pop_back();
}

void Pro::readCards(std::string_view text) {
  for (const auto& line : filledPieces(text, kLineBreak)) {
    Strings row = cells(line);
    // Short rows are padded with empty cells and long ones cut, so that every column can be read
    // below.
    row.resize(kCardColumns);
    const int stageNo = integer(row[COLLECTION_COLUMN_STAGENO]);
    // The index is the number of cards already stored for the same stage, counted before this one
    // is added: the third card of stage 7 gets index 2. Cards with a negative stage number get -1.
    collectionArray.push_back({.stageNo = stageNo,
                               .index = stageNo < 0 ? -1 : getStageCollectionNum(stageNo),
                               .title = row[COLLECTION_COLUMN_TITLE],
                               .rare = integer(row[COLLECTION_COLUMN_RARE]),
                               .type = integer(row[COLLECTION_COLUMN_TYPE]),
                               .hint = row[COLLECTION_COLUMN_HINT]});
  }
}

int Pro::getItemNo(std::string_view key) const { return indexOf(itemNameArray, key); }

std::string Pro::getItemName(int itemNo) const {
  const auto* key = element(itemNameArray, itemNo);
  return key ? *key : "";
}

std::string Pro::getStageName(int displayNo) const {
  const auto* name = element(stageNameArray, transrateStageCustomNo(displayNo));
  // The stage order may be longer than the list of names, so the display number is checked against
  // the number of stages too.
  return name && displayNo < STAGE_NUM() ? *name : "";
}

const Strings* Pro::getStageHintArray(int displayNo) const {
  // The display number must lie within the hint table as well as the custom number it leads to.
  if (!element(stageHintArray, displayNo)) return nullptr;
  return element(stageHintArray, transrateStageCustomNo(displayNo));
}

// A gap inside the order reads as custom number 0, and only a position outside it as -1. With the
// order 3, -1, 5, display numbers 0 to 3 give 3, 0, 5 and -1.
int Pro::transrateStageCustomNo(int displayNo) const {
  const int* customNo = element(stageCustomArray, displayNo);
  return customNo ? std::max(*customNo, 0) : -1;
}

// Finds the first position that holds the number. Negative input is refused, since it could match
// a gap.
int Pro::transrateCustomToStageNo(int customNo) const {
  return customNo < 0 ? -1 : indexOf(stageCustomArray, customNo);
}

// A negative number counts as no stage, although cards without a stage may carry it.
int Pro::getStageCollectionNum(int customNo) const {
  return customNo < 0 ? 0 : static_cast<int>(std::ranges::count(collectionArray, customNo, &Card::stageNo));
}

// A negative index is refused up front, because it would match the -1 of cards that belong to no
// stage.
int Pro::getCollectionNo(int customNo, int index) const {
  for (int cardNo = 0; index >= 0 && cardNo < COLLECTION_NUM(); ++cardNo) {
    if (card(cardNo).stageNo == customNo && card(cardNo).index == index) return cardNo;
  }
  return -1;
}

int Pro::getCollectionStageNo(int cardNo) const { return card(cardNo).stageNo; }
int Pro::getCollectionStageIndex(int cardNo) const { return card(cardNo).index; }
std::string Pro::getCollectionTitle(int cardNo) const { return card(cardNo).title; }
int Pro::getCollectionRare(int cardNo) const { return card(cardNo).rare; }
int Pro::getCollectionType(int cardNo) const { return card(cardNo).type; }
std::string Pro::getCollectionHint(int cardNo) const { return card(cardNo).hint; }

// Out of range it returns a shared card with the default values, which lets the getters above read
// a field without checking.
const Pro::Card& Pro::card(int cardNo) const {
  static const Card none;
  const Card* found = element(collectionArray, cardNo);
  return found ? *found : none;
}

}  // namespace vorlo
