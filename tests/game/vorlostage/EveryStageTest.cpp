/*
 * Holds every registered stage number against the playthrough files, the card, item and order
 * tables, and the picture library. The playthroughs are only read as text here, to collect the
 * cards they name, while the endings and items come from the stage itself once the session has
 * entered it. Most checks add a failure and go on, so one run lists all that a stage lacks, and
 * the messages name the table or file to look in.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "game/Main.h"
#include "game/lib/BitmapDataMaster.h"
#include "game/lib/Pro.h"
#include "game/scenes/play/GameScene.h"
#include "game/vorlostage/StageRegistry.h"
#include "harness/GameSession.h"
#include "playtest/Words.h"
#include "runtime/core/Strings.h"

// What ties each registered stage to its playthrough, its rows of the tables and its pictures. A stage that
// is added and registered is held to all of it at once.

namespace vorlo {
namespace {

namespace fs = std::filesystem;

// Relative, so the tests must run from the directory that holds it; the directory iterator throws
// if it is not there.
const fs::path kPlaythroughs = "playthroughs";

/// What the playthroughs say of one stage, from the cases that `stage N` begins.
struct Played {
  // Used for the failure message only. A set, so a file with several cases of the stage is listed
  // once.
  std::set<std::string> files;
  /// The cards that their `cards` and `card` conditions name, but for those under `not`.
  std::set<int> cards;
};

std::string files(const Played& played) {
  std::string list;
  for (const std::string& file : played.files) list += (list.empty() ? "" : ", ") + file;
  return list;
}

/// Reads the condition that follows `expect` or `until`.
void readCards(playtest::Words& words, std::set<int>& cards) {
  // A card that must not have been earned is no proof that the stage can give it.
  if (words.skip("not")) return;
  if (words.skip("card")) {
    cards.insert(words.integer("a card"));
  } else if (words.skip("cards")) {
    while (words.atNumber()) cards.insert(words.integer("a card"));
  }
}

/// By custom number. Lines that cannot be read are the playthroughs' own test's to report.
std::map<int, Played> readPlaythroughs() {
  std::map<int, Played> played;
  // The set sorts the paths, since a directory iterator promises no order.
  for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(kPlaythroughs), {})) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    // Reset for each file, so conditions ahead of its first `stage` line count for no stage.
    Played* stage = nullptr;
    for (const std::string& line : rt::split(text.str(), '\n')) {
      try {
        playtest::Words words(line);
        if (words.skip("stage")) {
          // The pointer stays good while later stages are added, because a map does not move its
          // entries.
          stage = &played[words.count("a stage")];
          stage->files.insert(file.filename().string());
        } else if (words.skip("launch")) {
          // What follows a `launch` belongs to no stage until the next `stage` line.
          stage = nullptr;
        } else if (stage && (words.skip("expect") || words.skip("until"))) {
          readCards(words, stage->cards);
        }
      } catch (const playtest::SyntaxError&) {
        continue;
      }
    }
  }
  return played;
}

class EveryStage : public testing::TestWithParam<int> {
 protected:
  /// As the tables and the rest of this test speak of it.
  std::string stage() const { return "stage " + std::to_string(customNo); }
  // The index must be one the stage has: callers either count below `getStageCollectionNum` or
  // have already ruled out a negative card number.
  std::string card(int index) const {
    const int cardNo = pro.getCollectionNo(customNo, index);
    return "card " + std::to_string(index) + " of " + stage() + " (\"" + pro.getCollectionTitle(cardNo) +
           "\")";
  }
  /// Of the stage itself, which is built and started.
  IFVorloStage::Promises promises() {
    // The play scene is asked only after the stage has been entered, and the session stays in that
    // stage afterwards.
    game.enterStage(customNo);
    return game.playScene()->stage().promises();
  }

  // The outer index is the number of the ending, the inner values are the stage's own card indices
  // that it earns. They are turned into card numbers before the type is looked up.
  void expectCardsOfType(const std::vector<std::vector<int>>& endings, int type, const std::string& ending) {
    for (std::size_t index = 0; index < endings.size(); ++index) {
      const std::string which = stage() + "'s " + ending + " " + std::to_string(index);
      for (const int cardIndex : endings[index]) {
        const int cardNo = pro.getCollectionNo(customNo, cardIndex);
        if (cardNo < 0) {
          ADD_FAILURE() << which << " earns card " << cardIndex << ", but cards.txt gives " << stage()
                        << " only " << pro.getStageCollectionNum(customNo) << " cards";
        } else {
          EXPECT_EQ(pro.getCollectionType(cardNo), type)
              << which << " earns " << card(cardIndex) << ", which cards.txt gives the type "
              << pro.getCollectionType(cardNo) << ", not " << type << " (1 a game over, 2 a clear)";
        }
      }
    }
  }

  /// Fails with the picture's name and what needs it.
  void expectPicture(const rt::BitmapData& picture, const std::string& name, const std::string& need) {
    if (!picture) ADD_FAILURE() << "the library has no " << name << ", " << need;
  }

  const int customNo = GetParam();
  harness::GameSession game;
  // Members are initialised in the order they are declared, and the comma launches the game before
  // `pro` is fetched. `pictures` relies on that launch too, so neither may move above `game` or
  // change places.
  const Pro& pro = (game.launchToTitle(), *game.main().pro);
  BitmapDataMaster& pictures = *game.main().bitmapDataMaster;
};

TEST_P(EveryStage, HasAPlaythroughThatEarnsEachOfItsCards) {
  const auto played = readPlaythroughs();
  const auto found = played.find(customNo);
  // Asserted, not expected, because the lines below read through `found`.
  ASSERT_NE(found, played.end()) << "no file of tests/playthroughs begins a case with `stage " << customNo
                                 << "`; docs/playthroughs.md says how to write one";

  const std::set<int>& named = found->second.cards;
  for (int index = 0; index < pro.getStageCollectionNum(customNo); ++index) {
    // With three cards in the table and only 0 and 2 named by the cases, card 1 is reported.
    if (!named.contains(index))
      ADD_FAILURE() << "no `cards` or `card` line in the cases of " << stage() << " names " << card(index)
                    << "; cards.txt gives it that card. Its cases are in " << files(found->second);
  }
}

TEST_P(EveryStage, EndingsEarnCardsOfTheirOwnKind) {
  // Kept in a local so that the stage is entered once for both checks.
  const IFVorloStage::Promises promised = promises();
  expectCardsOfType(promised.gameOverCards, Pro::COLLECTION_TYPE_GAMEOVER, "game over");
  expectCardsOfType(promised.clearCards, Pro::COLLECTION_TYPE_CLEAR, "clear");
}

TEST_P(EveryStage, HasEveryPictureThatItShows) {
  const int displayNo = pro.transrateCustomToStageNo(customNo);
  // Without a place in the order no picture can be looked up, so the test stops here.
  ASSERT_GE(displayNo, 0) << "stage-order.txt does not place " << stage();
  expectPicture(
      pictures.getStageIcon(displayNo), BitmapDataMaster::STAGE_ICON_NAME + std::to_string(displayNo),
      "the icon of " + stage() + ", which stage-order.txt puts at place " + std::to_string(displayNo));
  for (int index = 0; index < pro.getStageCollectionNum(customNo); ++index) {
    // The name counts both numbers from one, unlike the stage icon's above: at place 4, card 0
    // ends in `5_1` while the stage icon ends in 4.
    expectPicture(
        pictures.getDataIcon(displayNo, index),
        BitmapDataMaster::DATAICON_NAME + std::to_string(displayNo + 1) + "_" + std::to_string(index + 1),
        "the picture of " + card(index));
  }
  // The loop's reference to `items` keeps the whole temporary alive until the loop ends, and the
  // stage is entered just once.
  for (const std::string& item : promises().items) {
    const int itemNo = pro.getItemNo(item);
    // A negative number means the table has no such item, so it must not reach the icon lookup.
    if (itemNo < 0) {
      ADD_FAILURE() << stage() << " declares the item " << item << ", which items.txt lacks";
    } else {
      expectPicture(pictures.getItemIcon(itemNo), BitmapDataMaster::ITEM_ICON_NAME + item,
                    "the icon of " + item + ", which " + stage() + " declares and so may put in the bar");
    }
  }
}

// The number becomes part of the test's name, as in `VorloStage30`, so one stage can be picked
// with a filter. Test names must be unique, so no number may be registered twice.
INSTANTIATE_TEST_SUITE_P(Registered, EveryStage, testing::ValuesIn(StageRegistry::numbers()),
                         [](const auto& info) { return "VorloStage" + std::to_string(info.param); });

}  // namespace
}  // namespace vorlo
