/*
 * Keeps the player's progress as named values in one store, with no copy of its own: questions
 * read the store, and saves change it in place and flush. Lists are reached through pointers into
 * the store, null when the key or row is missing, and `holds` tests pointer and index together, so
 * a number outside a list reads as not set. `_init` has to run before the rest: it fills a new
 * save and lengthens the lists to fit the tables in `pro`.
 */
#include "game/system/StatusManager.h"

#include <algorithm>
#include <utility>

#include "game/lib/Pro.h"
#include "game/system/MySqlLite.h"
#include "game/system/OneSQL.h"

namespace vorlo {
namespace {

using Flags = std::vector<int>;

// The keys are in players' saves: never rename one.

// A flag for each display number.
constexpr auto kCleared = "stageClearFlgs";
constexpr auto kReleased = "stageReleaseFlgs";
constexpr auto kClearShown = "stageClearTitleDispFlgs";
constexpr auto kReleaseShown = "stageReleaseTitleDispFlgs";
// A row for each display number.
constexpr auto kHints = "stageHintReleaseFlg";
// A row for each custom number.
constexpr auto kCards = "collectionReleaseFlgs";
constexpr auto kCardHints = "collectionHintReleaseFlgs";
// Plain numbers.
constexpr auto kSelectedStage = "_selectStageNo";
constexpr auto kTutorialSeen = "_howToPlayFlg";
constexpr auto kRecordsReleased = "dataSceneReleaseFlg";
constexpr auto kRecordsSeen = "_dataSceneInitFlg";
constexpr auto kClearCount = "_stageClearNum";
constexpr auto kReviewDone = "_reviewDoneFlg";
constexpr auto kReviewPrompts = "_reviewYudoStat";
constexpr auto kAnkeResult = "_ankeResult";
constexpr auto kHiscore = "_hiscore";
constexpr auto kSavedOnce = "initFlg";

template <class List>
bool holds(const List* list, int index) {
  return list && index >= 0 && std::cmp_less(index, list->size());
}

bool isSet(const Flags* flags, int index) { return holds(flags, index) && (*flags)[index] == 1; }

// Null for a missing key and for a value of another type. The pointer leads into the store, so a
// write through it changes the live value, which the next flush saves; it holds until that value
// is replaced.
template <class List>
List* storedList(MySqlLite& store, const std::string& key) {
  const auto found = store.data.find(key);
  return found == store.data.end() ? nullptr : std::get_if<List>(&found->second);
}

/// The list in `value`; a new one takes the place of anything else.
template <class List>
List& asList(StoreValue& value) {
  if (!std::holds_alternative<List>(value)) value = List();
  return std::get<List>(value);
}

// `cmp_less` compares by value: with a plain `<`, a size of -1 would turn into a huge unsigned
// number and be asked of `resize`. New places are 0, or empty rows.
template <class List>
void growTo(List& list, int size) {
  if (std::cmp_less(list.size(), size)) list.resize(size);
}

}  // namespace

StatusManager::StatusManager(OneSQL& oneSQL, const Pro& pro) : pro(pro), so_data(oneSQL.getLocal(SO_NAME)) {}

void StatusManager::_init() {
  // A missing key reads as 0, so a new store comes in here once, and the 1 stored below keeps
  // later starts out.
  if (number(kSavedOnce) <= 0) {
    so_data.data.clear();
    for (const auto key : {kSelectedStage, kTutorialSeen, kRecordsReleased, kRecordsSeen, kClearCount,
                           kReviewDone, kReviewPrompts, kHiscore}) {
      so_data.data[key] = 0;
    }
    so_data.data[kAnkeResult] = ANKE_RESULT_NONE;
    so_data.data[kSavedOnce] = 1;
  }
  fitListsToTables();
  so_data.flush();
}

/// Gives every place that the save lacks its starting value, so that a save from a version with fewer stages
/// or cards carries on. Nothing is ever cut off.
void StatusManager::fitListsToTables() {
  const int stages = pro.STAGE_NUM();
  for (const auto key : {kCleared, kClearShown}) growTo(asList<Flags>(so_data.data[key]), stages);
  for (const auto key : {kReleased, kReleaseShown}) {
    // With a `STAGE_RELEASE_NUM` of 3, an empty list for 5 stages becomes 1, 1, 1, 0, 0, and a
    // list of 5 that grows to 7 gains two zeros. `growTo` would leave the first stages shut. In
    // `kReleaseShown` the same start counts those first releases as already shown.
    auto& released = asList<Flags>(so_data.data[key]);
    while (std::ssize(released) < stages) released.push_back(std::ssize(released) < Pro::STAGE_RELEASE_NUM);
  }
  for (const auto key : {kHints, kCards, kCardHints}) growTo(asList<Rows<int>>(so_data.data[key]), stages);
  for (int stage = 0; stage < stages; ++stage) {
    growTo(*flags(kHints, stage), Pro::HINT_NUM_MAX);
    for (const auto key : {kCards, kCardHints}) growTo(*flags(key, stage), pro.getStageCollectionNum(stage));
  }
}

// ---- Stages ----

bool StatusManager::saveStageClearData(int displayNo) {
  // Tested first, so that a number outside the list cannot raise the count.
  if (!holds(flags(kCleared), displayNo)) return false;
  // Has to come before the flag is set, or the stage would already pass for cleared. A second
  // clear leaves the count alone, and the flush in `saveFlag` takes both changes together.
  if (!isStageClear(displayNo)) so_data.data[kClearCount] = stageClearNum() + 1;
  return saveFlag(flags(kCleared), displayNo);
}

bool StatusManager::isStageClear(int displayNo) const { return isSet(flags(kCleared), displayNo); }
int StatusManager::stageClearNum() const { return number(kClearCount); }
bool StatusManager::isStageRelease(int displayNo) const { return isSet(flags(kReleased), displayNo); }

bool StatusManager::checkStageNewRelease() {
  const int last = pro.STAGE_NUM() - 1;
  int room = Pro::STAGE_RELEASE_NUM;
  // With a `STAGE_RELEASE_NUM` of 3 and stages 0 to 2 released, clearing stage 0 leaves two open
  // and room for one more: the loop gives it to stage 3, unless that is the last.
  for (int stage = 0; stage <= last; ++stage) room -= isStageRelease(stage) && !isStageClear(stage);
  if (room <= 0) return false;

  bool clearedSoFar = true;
  for (int stage = 0; stage <= last && room > 0; ++stage) {
    // The last stage also needs every earlier one cleared. `clearedSoFar` is updated after this
    // test, so here it speaks only for the stages before this one.
    if (!isStageRelease(stage) && (stage < last || clearedSoFar)) {
      flags(kReleased)->at(stage) = 1;
      --room;
    }
    clearedSoFar = clearedSoFar && isStageClear(stage);
  }
  so_data.flush();
  return true;
}

bool StatusManager::saveStageReleaseAtTitleScene(int displayNo) {
  return saveFlag(flags(kReleaseShown), displayNo);
}
bool StatusManager::isStageReleaseAtTitleScene(int displayNo) const {
  return isSet(flags(kReleaseShown), displayNo);
}
bool StatusManager::saveStageClearAtTitleScene(int displayNo) {
  return saveFlag(flags(kClearShown), displayNo);
}
bool StatusManager::isStageClearAtTitleScene(int displayNo) const {
  return isSet(flags(kClearShown), displayNo);
}
int StatusManager::selectStageNo() const { return number(kSelectedStage); }
void StatusManager::setSelectStageNo(int displayNo) { saveNumber(kSelectedStage, displayNo); }

// ---- Hints and cards ----

bool StatusManager::isStageHintReleased(int displayNo, int hintNo) const {
  return isSet(flags(kHints, displayNo), hintNo);
}

bool StatusManager::releaseStageHint(int displayNo, int hintNo) {
  return saveFlag(flags(kHints, displayNo), hintNo);
}

bool StatusManager::isCollectionRelesed(int cardNo) const {
  return isStageCollectionRelesed(pro.getCollectionStageNo(cardNo), pro.getCollectionStageIndex(cardNo));
}

bool StatusManager::isStageCollectionRelesed(int customNo, int index) const {
  return isSet(flags(kCards, customNo), index);
}

void StatusManager::saveCollection(int cardNo) {
  saveStageCollection(pro.getCollectionStageNo(cardNo), pro.getCollectionStageIndex(cardNo));
}

void StatusManager::saveStageCollection(int customNo, int index) { saveCardFlag(kCards, customNo, index); }

bool StatusManager::isCollectionHintReleased(int cardNo) const {
  return isSet(flags(kCardHints, pro.getCollectionStageNo(cardNo)), pro.getCollectionStageIndex(cardNo));
}

void StatusManager::saveCollectionHint(int cardNo) {
  saveCardFlag(kCardHints, pro.getCollectionStageNo(cardNo), pro.getCollectionStageIndex(cardNo));
}

// ---- Screens and scores ----

bool StatusManager::isReleasedDataScene() {
  const Flags* cleared = flags(kCleared);
  // A question that may write: once enough stages are cleared the release is saved, and from then
  // on the stored number decides, whatever the flags say.
  if (cleared && std::ranges::count(*cleared, 1) >= DATASCENE_RELEASE_STAGE_NUM)
    saveOnce(kRecordsReleased, 1);
  return number(kRecordsReleased) > 0;
}

int StatusManager::dataSceneInitFlg() const { return number(kRecordsSeen); }
void StatusManager::setDataSceneInitFlg(int value) { saveOnce(kRecordsSeen, value); }
int StatusManager::howToPlayFlg() const { return number(kTutorialSeen); }
void StatusManager::setHowToPlayFlg(int value) { saveOnce(kTutorialSeen, value); }
int StatusManager::reviewDoneFlg() const { return number(kReviewDone); }
void StatusManager::setReviewDoneFlg(int value) { saveOnce(kReviewDone, value); }
int StatusManager::hiscore() const { return number(kHiscore); }
void StatusManager::setHiscore(int score) { saveNumber(kHiscore, std::max(score, 0)); }
int StatusManager::reviewYudoStat() const { return number(kReviewPrompts); }
void StatusManager::setReviewYudoStat(int value) { saveNumber(kReviewPrompts, std::max(value, 0)); }
int StatusManager::ankeResult() const { return number(kAnkeResult); }

void StatusManager::setAnkeResult(int result) {
  if (result >= ANKE_RESULT_NONE && result <= ANKE_RESULT_GOOD) saveNumber(kAnkeResult, result);
}

// ---- The store is the only copy of every value ----

int StatusManager::number(const std::string& key) const { return static_cast<int>(so_data.integer(key)); }

void StatusManager::saveNumber(const std::string& key, int value) {
  so_data.data[key] = value;
  so_data.flush();
}

// The first value above 0 is final: after a 2, a later 1 is ignored, while a stored 0 can still be
// replaced.
void StatusManager::saveOnce(const std::string& key, int value) {
  if (number(key) <= 0) saveNumber(key, value);
}

Flags* StatusManager::flags(const std::string& key) const { return storedList<Flags>(so_data, key); }

Flags* StatusManager::flags(const std::string& key, int row) const {
  auto* rows = storedList<Rows<int>>(so_data, key);
  return holds(rows, row) ? &(*rows)[row] : nullptr;
}

bool StatusManager::saveFlag(Flags* flags, int index) {
  if (!holds(flags, index)) return false;
  (*flags)[index] = 1;
  // Takes every pending change of the store along, not just this flag; `saveStageClearData` relies
  // on that for its count.
  so_data.flush();
  return true;
}

void StatusManager::saveCardFlag(const std::string& key, int customNo, int index) {
  Flags* row = flags(key, customNo);
  // Card rows grow on demand: index 4 in a row of 3 makes it 5 long. An index of -1 asks for a
  // size of 0, which changes nothing, and `saveFlag` then refuses it.
  if (row) growTo(*row, index + 1);
  saveFlag(row, index);
}

}  // namespace vorlo
