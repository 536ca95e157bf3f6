/*
 * Holds the shipped text tables to one another, to the stage registry and to the drawn icons. Pro
 * answers by name or number, BitmapDataMaster hands out the pictures, and the tests compare both
 * with the raw lines and with the expected counts. Two numberings run through it: a custom number
 * names a stage class, a display number its place in the stage order, and the lookups differ in
 * which one they take.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>

#include "game/lib/BitmapDataMaster.h"
#include "game/lib/Pro.h"
#include "game/vorlostage/StageRegistry.h"
#include "harness/TempFolder.h"
#include "harness/Workshop.h"
#include "platform/Headless.h"
#include "runtime/Runtime.h"
#include "runtime/assets/Library.h"
#include "runtime/core/Strings.h"

namespace vorlo {
namespace {

/// How many cards each stage class can award, by custom number.
constexpr std::array kCardCounts{4, 6, 3, 4, 3, 4, 4, 4, 4, 4, 8, 6, 6, 6, 6, 2,
                                 6, 2, 3, 7, 5, 8, 3, 5, 8, 8, 4, 4, 3, 3, 0};

class ShippedTables : public testing::Test {
 protected:
  ShippedTables() { pro._init(); }

  std::vector<std::string> lines(const std::string& table) const {
    auto found = rt::split(library.text("tables/" + table + ".txt"), '\n');
    // A closing newline leaves one empty piece, which is no row; a blank line before it still
    // counts as one.
    if (found.back().empty()) found.pop_back();
    return found;
  }

  /// Custom numbers, by display number.
  std::vector<int> stageOrder() const {
    std::vector<int> order;
    for (const auto& line : lines("stage-order")) order.push_back(std::stoi(line));
    return order;
  }

  /// Fails when the picture is missing or blank, or has been seen before.
  void expectOwnPicture(const rt::BitmapData& bitmap, const std::string& name) {
    // A failed assertion leaves only this helper; the calling test goes on to its next picture.
    ASSERT_TRUE(bitmap) << name << " has no picture";
    const auto pixels = library.rasteriser().paint(*bitmap.picture(), 0.25).pixels;
    EXPECT_GT(std::set(pixels.begin(), pixels.end()).size(), 1u) << name << " is blank";
    // emplace keeps an entry that is already there, so on a clash `first` gives the name of the
    // earlier picture.
    const auto [first, isNew] = seen.emplace(pixels, name);
    EXPECT_TRUE(isNew) << name << " looks just like " << first->second;
  }

  // Declared in order of need: the machine takes the folder's path, the runtime takes the
  // machine's host and the library, and the pictures take `pro`. Another order would use a member
  // before it is built.
  const harness::TempFolder saveFolder;
  platform::Headless machine{saveFolder.path()};
  rt::Library& library = harness::sharedLibrary();
  rt::Runtime runtime{machine.host(), library};
  Pro pro;
  BitmapDataMaster pictures{pro};
  // Pixels to the first name seen with them. Each test has its own fixture, so pictures are
  // compared within one test and not across them.
  std::map<std::vector<std::uint32_t>, std::string> seen;
};

// The order is by place: place 4 holds custom number 5, and custom number 4 comes at place 9.
TEST_F(ShippedTables, EveryStageHasANameAHintLineAndItsPlace) {
  ASSERT_EQ(pro.STAGE_NUM(), std::ssize(kCardCounts));
  EXPECT_EQ(lines("hints").size(), kCardCounts.size())
      << "a line too many or too few shifts the later stages";

  // Saves count stages by their place, so a change here would hand players the wrong clears.
  EXPECT_THAT(stageOrder(),
              testing::ElementsAreArray({0,  1,  2,  3,  5,  6,  7,  8,  9,  4,  10, 11, 12, 13, 14, 15,
                                         16, 19, 20, 17, 21, 22, 23, 24, 18, 25, 26, 27, 28, 29, 30}));
}

TEST_F(ShippedTables, ItemsAreListedOnceAndEveryItemIconHasAnItem) {
  // Two items of one name cannot both get their own number back, so a duplicate fails here.
  for (int itemNo = 0; itemNo < pro.ITEM_NUM(); ++itemNo)
    EXPECT_EQ(pro.getItemNo(pro.getItemName(itemNo)), itemNo);

  const std::string_view prefix = BitmapDataMaster::ITEM_ICON_NAME;
  for (const auto& entry : library.entries()) {
    if (entry.kind != rt::AssetKind::Clip || !entry.name.starts_with(prefix)) continue;
    expectOwnPicture(pictures.getItemIcon(pro.getItemNo(entry.name.substr(prefix.size()))), entry.name);
  }
}

TEST_F(ShippedTables, CardRowsAreWellFormedAndInStageOrder) {
  int lastPlace = 0;
  std::set<std::string> titles;
  for (const auto& line : lines("cards")) {
    SCOPED_TRACE(line);
    // Asserted before the row is taken apart, since std::stoi throws when there is no leading
    // number.
    ASSERT_THAT(line, testing::MatchesRegex("[0-9]+,[^,]+,[1-3],[0-2],[^,]+"));
    const auto cells = rt::split(line, ',');
    const int place = pro.transrateCustomToStageNo(std::stoi(cells[0]));
    // Equal places pass, as a stage's cards follow one another. Places count here, not custom
    // numbers, so the cards of stage 5 come before those of stage 4.
    EXPECT_GE(place, lastPlace);
    lastPlace = place;
    EXPECT_TRUE(titles.insert(cells[1]).second) << "another card has this title";
  }
}

TEST_F(ShippedTables, EveryStageIsInWithItsHintsItsIconAndAllItsCards) {
  // The title opens whatever the release rule opens, so a stage without its class could not be entered.
  std::vector<int> order = stageOrder();
  std::ranges::sort(order);
  EXPECT_EQ(StageRegistry::numbers(), order);
  // The sum of kCardCounts.
  EXPECT_EQ(lines("cards").size(), 143u);

  for (const int customNo : order) {
    const std::string stage = "stage " + std::to_string(customNo);
    SCOPED_TRACE(stage);
    const int displayNo = pro.transrateCustomToStageNo(customNo);
    // Pointee fails on a null pointer too, so a stage without hints is reported and not
    // dereferenced.
    EXPECT_THAT(pro.getStageHintArray(displayNo),
                testing::Pointee(testing::AllOf(testing::SizeIs(Pro::HINT_NUM_MAX),
                                                testing::Each(testing::Not(testing::IsEmpty())))));
    expectOwnPicture(pictures.getStageIcon(displayNo), "the icon of " + stage);
    // The count goes by custom number but the pictures by display number; a mix-up shows only
    // where the two differ, as at places 4 to 9.
    const int cards = pro.getStageCollectionNum(customNo);
    EXPECT_EQ(cards, kCardCounts.at(customNo));
    for (int index = 0; index < cards; ++index) {
      expectOwnPicture(pictures.getDataIcon(displayNo, index),
                       "card " + std::to_string(index) + " of " + stage);
    }
  }
}

TEST_F(ShippedTables, PicturesAreMadeOnceAndAMissingOneIsEmpty) {
  for (int rarity = 1; rarity <= Pro::COLLECTION_RARE_NUM; ++rarity) {
    expectOwnPicture(pictures.getDataIconNone(rarity), "back " + std::to_string(rarity));
    expectOwnPicture(pictures.getDataIconWaku(rarity), "frame " + std::to_string(rarity));
  }
  EXPECT_TRUE(pictures.getDataIconWaku(4) == pictures.getDataIconWaku(1));
  // Index 99 lies beyond every stage's cards, which number 8 at most.
  EXPECT_FALSE(pictures.getDataIcon(0, 99));
}

}  // namespace
}  // namespace vorlo
