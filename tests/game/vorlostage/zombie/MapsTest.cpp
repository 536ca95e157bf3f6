/*
 * Checks the stage maps as they are shipped, and the reader that turns a clip into a Map. Each
 * stage runs through two tests: one looks at the layout alone, the other lets the solver play the
 * map out and compares the result with the figures listed for that stage. The remaining tests look
 * at the cues of the digging clip in stage 18 and feed readMap small clips written in place.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "game/vorlostage/zombie/Map.h"
#include "game/vorlostage/zombie/Variant.h"
#include "harness/Workshop.h"
#include "harness/ZombieSolver.h"
#include "runtime/assets/ClipData.h"
#include "runtime/assets/ClipReader.h"
#include "runtime/assets/Node.h"

namespace vorlo::zombie {
namespace {

struct Shipped {
  // A reference, so it must name an object that outlives the test parameters, as the kStage ones
  // do.
  const Variant& variant;
  // Counted in plays of the solver's line and compared exactly, so a map that becomes easier fails
  // as well as one that becomes harder.
  int shortestClear;
  std::set<int> cards;

  friend void PrintTo(const Shipped& shipped, std::ostream* out) {
    *out << "stage " << shipped.variant.stage;
  }
};

std::string lineText(const Line& line) {
  std::string text;
  for (const Play& play : line) text += play.text() + " ";
  return text;
}

class ShippedMap : public testing::TestWithParam<Shipped> {
 protected:
  Map map() const {
    return readMap(harness::sharedLibrary().clip("VorloStage" + std::to_string(GetParam().variant.stage)));
  }
};

// What the engine expects of a map: the hero has room, nothing that seizes him waits beside him, two pieces
// of a kind never share a block, and every zombie can find a grave.
TEST_P(ShippedMap, GivesTheHeroRoomAndEveryZombieAGrave) {
  // The local has the method's name; without `this->` the initializer would refer to the variable
  // itself.
  const Map map = this->map();
  std::map<Kind, int> counts;
  // Keyed by kind and block together, so pieces of different kinds may share a block.
  std::set<std::pair<Kind, Block>> placed;
  const auto beside = [](Block a, Block b) { return isNextBlock(a, b); };
  for (const Map::Piece& piece : map.pieces) {
    ++counts[piece.kind];
    EXPECT_TRUE(placed.emplace(piece.kind, piece.at).second)
        << "two of a kind on " << piece.at.x << "," << piece.at.y;
    EXPECT_NE(piece.at, map.hero) << "something on the start";
    // A slow zombie may wait there, since one that faces away must first turn to him; a fast one
    // seizes him whichever way it faces.
    if (piece.kind == Kind::Hand || piece.kind == Kind::FastZombie) {
      EXPECT_FALSE(beside(piece.at, map.hero)) << "a hand or a fast zombie beside the start";
    }
    // A hand catches him on any block beside it, so fetching such a pickup would end the play.
    if (piece.kind == Kind::Maracas || piece.kind == Kind::Shovel) {
      for (const Map::Piece& hand : map.pieces) {
        EXPECT_FALSE(hand.kind == Kind::Hand && beside(hand.at, piece.at)) << "a pickup beside a hand";
      }
    }
  }
  // Stricter than what the board lets him enter: a block with any piece on it, even a pickup, does
  // not count as room.
  const bool room = std::ranges::any_of(std::array{MUKI_UP, MUKI_RIGHT, MUKI_DOWN, MUKI_LEFT}, [&](int muki) {
    const Block next = map.hero.next(muki);
    return next.onBoard() &&
           std::ranges::none_of(map.pieces, [&](const Map::Piece& piece) { return piece.at == next; });
  });
  EXPECT_TRUE(room) << "no free block beside the start";
  EXPECT_LE(counts[Kind::Maracas], 1);
  EXPECT_LE(counts[Kind::Shovel], GetParam().variant.shovel ? 1 : 0);
  // A fall turns the grave into a stone, so each grave takes one zombie, and a shovel counts as
  // one more grave. Two graves and a shovel allow three zombies. A kind that the map lacks counts
  // as 0.
  EXPECT_GE(counts[Kind::Grave] + counts[Kind::Shovel], counts[Kind::SlowZombie] + counts[Kind::FastZombie]);
}

TEST_P(ShippedMap, CanBeWonAndEarnsEveryCardWhereverThePlayerWanders) {
  const Solution solution = solve(map(), GetParam().variant);
  // Before his first turn the zombies may only walk and turn; anything more would happen without
  // the player having done a thing.
  for (const Board::Outcome& outcome : solution.opening) {
    EXPECT_EQ(outcome.ending, Board::Ending::None) << "the opening ends the stage";
    EXPECT_EQ(outcome.picked, -1) << "the opening picks something up";
    EXPECT_THAT(outcome.falls, testing::IsEmpty()) << "a zombie falls in the opening";
  }
  ASSERT_TRUE(solution.cleared);
  EXPECT_EQ(static_cast<int>(solution.clear.size()), GetParam().shortestClear) << lineText(solution.clear);
  std::set<int> cards;
  for (const auto& [card, line] : solution.cards) cards.insert(card);
  EXPECT_EQ(cards, GetParam().cards);
  EXPECT_EQ(solution.markerless, 0) << "a turn with no marker while a zombie walks";
  EXPECT_EQ(solution.stuck, 0) << "turns from which no ending can be reached";
  // These go into the test report for comparing maps and decide nothing here.
  RecordProperty("states", solution.states);
  RecordProperty("winnable", solution.winnable);
  RecordProperty("clear", lineText(solution.clear));
}

INSTANTIATE_TEST_SUITE_P(Stages, ShippedMap,
                         testing::Values(Shipped{kStage4, 3, {0, 1, 2}}, Shipped{kStage17, 11, {0, 1}},
                                         Shipped{kStage18, 15, {0, 1, 2}}),
                         [](const testing::TestParamInfo<Shipped>& info) {
                           // Names the tests by stage, such as stage18, instead of by their index
                           // in the list.
                           return "stage" + std::to_string(info.param.variant.stage);
                         });

// Its callback runs on every pass of frame 25, so the clip must rest, hidden, on frame 1 between digs.
TEST(DigClip, OpensTheGraveOnFrame25AndRestsHiddenOnFrame1) {
  const rt::ClipData& stage = harness::sharedLibrary().clip("VorloStage18");
  const auto dig = std::ranges::find(stage.parts, "hori_eff", &rt::PartData::name);
  ASSERT_NE(dig, stage.parts.end());
  const rt::ClipData& clip = *dig->clip();
  EXPECT_GE(clip.frames, 25);
  // Only cues without a target count, those that act on the clip itself. A frame with no cues
  // gives false.
  const auto has = [&](int frame, rt::Cue::Verb verb, const std::string& argument = "") {
    const auto found = clip.cues.find(frame);
    return found != clip.cues.end() && std::ranges::any_of(found->second, [&](const rt::Cue& cue) {
             return cue.verb == verb && cue.target.empty() && cue.argument == argument;
           });
  };
  EXPECT_TRUE(has(25, rt::Cue::Verb::Call, "call_endItemEff"));
  EXPECT_TRUE(has(1, rt::Cue::Verb::Stop));
  EXPECT_TRUE(has(1, rt::Cue::Verb::Hide));
}

TEST(MapReading, TakesThePiecesBackToFrontAndRefusesOnesOffTheirBlocks) {
  rt::Library& library = harness::sharedLibrary();
  // Builds the least that a stage needs: the board's corner at (0, 250) and both hero parts on
  // (40, 290), the middle of block (0, 0). `pieces` follows them and so has to start with a comma.
  const auto read = [&](const std::string& pieces) {
    const std::string yaml =
        "parts: [{name: plane_mc, zone: [0, 0, 1, 1], at: [0, 250]}, {name: sh_mc, zone: [0, 0, 1, 1], at: "
        "[40, 290]}, {name: sh_stop, zone: [0, 0, 1, 1], at: [40, 290]}" +
        pieces + "]";
    return readMap(rt::readClip("test_map", rt::Node::parse(yaml, {"test_map", ""}), library));
  };
  // Middles lie 80 apart from (40, 290): (600 - 40) / 80 and (850 - 290) / 80 are both 7. The
  // pieces keep the order in which the clip lists them.
  const Map map = read(", {clip: zombie_fast, at: [600, 850]}, {clip: zombie_grave, at: [120, 290]}");
  EXPECT_EQ(map.hero, (Block{0, 0}));
  ASSERT_EQ(map.pieces.size(), 2u);
  EXPECT_EQ(map.pieces[0].kind, Kind::FastZombie);
  EXPECT_EQ(map.pieces[0].at, (Block{7, 7}));
  EXPECT_EQ(map.pieces[1].kind, Kind::Grave);
  // One pixel off the middle at 120 is refused, not rounded to the block.
  EXPECT_THROW(read(", {clip: zombie_grave, at: [121, 290]}"), rt::AssetError);
  // 40 + 8 * 80 is 680: exactly on a middle, but in column 8, past the edge.
  EXPECT_THROW(read(", {clip: zombie_grave, at: [680, 290]}"), rt::AssetError);
  EXPECT_THROW(read(", {name: sh_stop, zone: [0, 0, 1, 1], at: [120, 290]}"), rt::AssetError)
      << "two standing heroes";
}

}  // namespace
}  // namespace vorlo::zombie
