/*
 * Plays the board's rules from posed positions and checks the phase, the ending and the Outcome
 * that the calls return. BoardProbe::select puts a board straight into the hero's turn, so no test
 * has to play an opening. A turn runs startMove, endMove and, unless the play is over, endZombies,
 * which hands the turn back to the hero. A dig runs startDig and endDig and gives the zombies no
 * turn.
 */
#include <gtest/gtest.h>

#include "game/vorlostage/zombie/Probe.h"

namespace vorlo::zombie {
namespace {

using Ending = Board::Ending;
using Phase = Board::Phase;

TEST(Grid, BlocksCountFromTheCornerAndEndPastTheEdge) {
  // Blocks are 80 pixels each way, so 639 / 80 is still 7. Neither end reports an error: -5 gives
  // 0 like the first block, and 640 gives 8, one past the last.
  for (const auto& [px, column] : {std::pair{-5, 0}, {79, 0}, {80, 1}, {639, 7}, {640, 8}}) {
    EXPECT_EQ(getXRetsuNo(px), column) << px;
    EXPECT_EQ(getYGyouNo(px), column) << px;
  }
}

TEST(Board, OnlyTheFourDirectionsMoveTheHero) {
  // In the corner, up and left leave the board while right and down are free. The zombie in the
  // far corner cannot interfere.
  Board board = BoardProbe::select({.hero = {0, 0}}, {{{7, 7}, MUKI_UP}}, {0, 0});
  EXPECT_FALSE(board.canMove(MUKI_NONE)) << "a marker with no direction would step onto his own block";
  EXPECT_FALSE(board.canMove(5));
  EXPECT_FALSE(board.canMove(MUKI_UP)) << "off the board";
  EXPECT_FALSE(board.startMove(MUKI_LEFT));
  EXPECT_TRUE(board.startMove(MUKI_RIGHT));
  // (0, 1) is a free block, so it is the move under way that refuses this one.
  EXPECT_FALSE(board.startMove(MUKI_DOWN)) << "while he moves";
}

TEST(Board, AMoveEndsOnTheFirstThingThatCatchesHim) {
  struct Case {
    const char* what;
    std::vector<Map::Piece> pieces;
    Ending ending;
  };
  // The hero steps right from (3, 4) onto (4, 4).
  for (const Case& c : std::vector<Case>{
           {"a zombie there", {{Kind::SlowZombie, {4, 4}}, {Kind::Hand, {4, 5}}}, Ending::Seized},
           {"a grave beats a hand", {{Kind::Grave, {4, 4}}, {Kind::Hand, {4, 5}}}, Ending::Grave},
           {"a hand beside him", {{Kind::Hand, {4, 3}}}, Ending::Hand},
       }) {
    Map map{.hero = {3, 4}, .pieces = c.pieces};
    // Without this one the grave and hand cases would have no zombie on the board at all. It
    // stands too far off to reach him.
    map.pieces.push_back({Kind::SlowZombie, {0, 0}});
    Board board = BoardProbe::select(map, {}, {3, 4});
    ASSERT_TRUE(board.startMove(MUKI_RIGHT)) << c.what;
    EXPECT_EQ(board.endMove().ending, c.ending) << c.what;
    EXPECT_EQ(board.phase(), Phase::Over) << c.what;
  }
}

TEST(Board, ThePickupReachesTheBarOnceAndTheZombiesFollow) {
  // `picked` numbers the pickups in map order, so the two maracas on his way are 0 and 1.
  const Map map{.hero = {3, 4},
                .pieces = {{Kind::Maracas, {4, 4}}, {Kind::Maracas, {5, 4}}, {Kind::SlowZombie, {0, 0}}}};
  Board board = BoardProbe::select(map, {}, {3, 4});
  board.startMove(MUKI_RIGHT);
  Board::Outcome outcome = board.endMove();
  EXPECT_EQ(outcome.picked, 0);
  EXPECT_TRUE(outcome.toBar);
  EXPECT_EQ(board.have(Board::Item::Maracas), Board::Have::Held);
  EXPECT_EQ(board.phase(), Phase::ZombieMove);
  // Ends the zombies' phase; only then can the hero start his second step.
  board.endZombies();
  board.startMove(MUKI_RIGHT);
  outcome = board.endMove();
  EXPECT_EQ(outcome.picked, 1);
  EXPECT_FALSE(outcome.toBar) << "a second one only leaves the board";
}

TEST(Board, TheLastZombieInAGraveClearsTheStage) {
  // The zombie faces down at the grave below it, and the hero stands off its column.
  const Map map{.hero = {5, 6}, .pieces = {{Kind::Grave, {2, 3}}}};
  // His step left ends on (4, 6), 2 columns and 4 rows from the zombie, which goes on down as it
  // already faces.
  Board board = BoardProbe::select(map, {{{2, 2}, MUKI_DOWN}}, {5, 6});
  board.startMove(MUKI_LEFT);
  // endMove only reports that the step starts. The fall and the ending come with endZombies, when
  // the zombie has arrived on the grave.
  EXPECT_EQ(describe(board.endMove()), "0 step 2,3");
  const Board::Outcome outcome = board.endZombies();
  ASSERT_EQ(outcome.falls.size(), 1u);
  EXPECT_EQ(board.stones()[outcome.falls[0].stone].at, (Block{2, 3})) << "a stone takes the grave's place";
  EXPECT_EQ(outcome.ending, Ending::Clear);
}

TEST(Board, TheMaracasCalmAHandIntoAnObstacleWithoutATurn) {
  const Map map{.hero = {3, 4}, .pieces = {{Kind::Hand, {3, 2}}, {Kind::SlowZombie, {7, 7}}}};
  Board board = BoardProbe::select(map, {}, {3, 4});
  EXPECT_FALSE(board.giveMaracas(0)) << "not in the bar";
  BoardProbe::give(board, Board::Item::Maracas);
  // There is only hand 0. The refused index does not use up the maracas, or the next call would
  // fail too.
  EXPECT_FALSE(board.giveMaracas(1));
  EXPECT_TRUE(board.giveMaracas(0));
  EXPECT_EQ(board.phase(), Phase::Select);
  EXPECT_FALSE(board.hands()[0].active);
  board.startMove(MUKI_UP);
  EXPECT_EQ(board.endMove().ending, Ending::None) << "a calmed hand grabs nobody";
  board.endZombies();
  // It is his turn again and he stands on (3, 3), so the refusal comes from the calmed hand on (3,
  // 2).
  EXPECT_FALSE(board.canMove(MUKI_UP)) << "and no one walks onto it";
}

class Dig : public testing::Test {
 protected:
  // Hero at (1, 4), zombies at (5, 4) and (6, 6); a grave, a stone, a hand and the shovel about.
  Board board(const Variant& variant = kStage18) {
    // The map's grave has index 0, so a dug one gets index 1. The shovel piece stays on its block
    // even though the bar is given one below, so it can be tested as an obstacle.
    const Map map{
        .hero = {1, 4},
        .pieces = {
            {Kind::Grave, {3, 1}}, {Kind::Stone, {0, 0}}, {Kind::Hand, {7, 0}}, {Kind::Shovel, {6, 1}}}};
    Board board = BoardProbe::select(map, {{{5, 4}, MUKI_LEFT}, {{6, 6}, MUKI_UP}}, {1, 5}, variant);
    BoardProbe::give(board, Board::Item::Shovel);
    return board;
  }
};

TEST_F(Dig, IsRefusedWhereTheBoardHasNoRoomForAGrave) {
  const Board digger = board();
  // One block past each of the four edges, then the blocks of the grave, the stone, the hand and
  // the shovel.
  for (const Block at : {Block{-1, 2}, Block{8, 2}, Block{2, -1}, Block{2, 8}, Block{3, 1}, Block{0, 0},
                         Block{7, 0}, Block{6, 1}}) {
    EXPECT_FALSE(digger.canDig(at)) << at.x << "," << at.y;
  }
  EXPECT_TRUE(digger.canDig({2, 2}));
  EXPECT_FALSE(board(kStage4).canDig({2, 2})) << "only one stage digs";
}

TEST_F(Dig, MakesAGraveWithoutATurnAndSwallowsAZombieOnIt) {
  Board digger = board();
  ASSERT_TRUE(digger.startDig({5, 4}));
  // The shovel is spent when the dig starts, not when it ends.
  EXPECT_EQ(digger.have(Board::Item::Shovel), Board::Have::Used);
  EXPECT_FALSE(digger.canMove(MUKI_UP)) << "no markers while it digs";
  const Board::Outcome outcome = digger.endDig();
  ASSERT_EQ(outcome.falls.size(), 1u);
  EXPECT_EQ(outcome.falls[0].grave, 1) << "the new grave is the last";
  EXPECT_EQ(digger.phase(), Phase::Select) << "no zombies' phase";
  // A move would have set this to the block he left; a dig leaves his trail as it was.
  EXPECT_EQ(digger.previous(), (Block{1, 5}));
  EXPECT_EQ(digger.zombies()[1].at, (Block{6, 6}));
}

TEST_F(Dig, UnderTheHeroIsHisFall) {
  Board digger = board();
  ASSERT_TRUE(digger.startDig({1, 4}));
  EXPECT_EQ(digger.endDig().ending, Ending::Grave);
}

TEST_F(Dig, UnderTheLastZombieClears) {
  Board digger = board();
  digger.startDig({5, 4});
  digger.endDig();
  // The first dig used up the shovel, and the second needs it held again.
  BoardProbe::give(digger, Board::Item::Shovel);
  digger.startDig({6, 6});
  EXPECT_EQ(digger.endDig().ending, Ending::Clear);
}

TEST(DigRefusal, AStoneThatWallsTheHeroInWhileAZombieWalksIsNoDig) {
  // His only way out is the zombie's block; once it has fallen its stone would shut him in.
  const Map map{.hero = {0, 0}, .pieces = {{Kind::Stone, {1, 0}}, {Kind::Shovel, {4, 4}}}};
  Board board = BoardProbe::select(map, {{{0, 1}, MUKI_UP}, {{7, 7}, MUKI_UP}}, {0, 0}, kStage18);
  BoardProbe::give(board, Board::Item::Shovel);
  EXPECT_FALSE(board.canDig({0, 1}));
  EXPECT_FALSE(board.startDig({0, 1}));
  EXPECT_EQ(board.have(Board::Item::Shovel), Board::Have::Held) << "the shovel stays in the bar";
  EXPECT_TRUE(board.canDig({7, 7})) << "the other zombie";

  Board last = BoardProbe::select(map, {{{0, 1}, MUKI_UP}}, {0, 0}, kStage18);
  BoardProbe::give(last, Board::Item::Shovel);
  EXPECT_TRUE(last.canDig({0, 1})) << "with no zombie left it is the clear";
}

}  // namespace
}  // namespace vorlo::zombie
