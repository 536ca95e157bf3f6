/*
 * Poses one position per case, lets the zombies decide and compares what they start, written out
 * as text. BoardProbe::decide goes straight to the zombies' decisions, so the hero makes no move
 * and the trail is what the case gives as `previous`. The text keeps the order in which the
 * zombies decided, so a case checks the order as well as the choices. The last test plays whole
 * turns instead, because a detour lasts from one turn to the next.
 */
#include <gtest/gtest.h>

#include "game/vorlostage/zombie/Probe.h"

namespace vorlo::zombie {
namespace {

struct DecisionCase {
  const char* what;
  Block hero;
  std::vector<Posed> zombies;
  std::vector<Block> stones;
  // In the form that describe() writes: "0 turn 1" is zombie 0 turning to facing 1, and an empty
  // text means that no zombie starts anything.
  std::string expected;
  Block previous{-1, -1};  ///< the hero's block unless said

  // GoogleTest finds this by argument-dependent lookup and names the case in a failure instead of
  // dumping its bytes.
  friend void PrintTo(const DecisionCase& c, std::ostream* out) { *out << c.what; }
};

// Holds no zombies: select() appends the posed ones, so the numbers in `expected` are their places
// in the case's list.
Map withStones(Block hero, const std::vector<Block>& stones) {
  Map map{.hero = hero};
  for (const Block stone : stones) map.pieces.push_back({Kind::Stone, stone});
  return map;
}

class Decision : public testing::TestWithParam<DecisionCase> {};

TEST_P(Decision, StartsWhatTheRulesSay) {
  const DecisionCase& c = GetParam();
  // A negative x marks a case that gives no trail; the hero then counts as having stood still.
  const Block previous = c.previous.x < 0 ? c.hero : c.previous;
  Board board = BoardProbe::select(withStones(c.hero, c.stones), c.zombies, previous);
  EXPECT_EQ(describe(BoardProbe::decide(board)), c.expected);
}

// The facings run clockwise from up as 1 to 4, so from R an anticlockwise turn reads "turn 1" and
// a clockwise one "turn 3".
constexpr int U = MUKI_UP, R = MUKI_RIGHT, D = MUKI_DOWN, L = MUKI_LEFT;

// After block and facing, a zombie's flags are fast, detour and the turn facing, where 0 matches
// no direction. Two cases turn on blocks that are taken. With the hero on (4, 4), zombies on (2,
// 3) and (3, 2) are both 3 blocks away and both want (3, 3): zombie 1 decides first, and zombie 0
// then starts nothing. In the column, zombie 1 leaves (4, 4) for (4, 5), yet zombie 0 behind it
// may not enter (4, 4) in the same phase.
INSTANTIATE_TEST_SUITE_P(
    Zombies, Decision,
    testing::Values(
        DecisionCase{"a stone ahead turns it anticlockwise when both sides are free",
                     {4, 4},
                     {{{2, 4}, R}},
                     {{3, 4}},
                     "0 turn 1"},
        DecisionCase{"a fast one steps round at once", {4, 4}, {{{2, 4}, R, true}}, {{3, 4}}, "0 step 2,3"},
        DecisionCase{"only the clockwise side free", {4, 4}, {{{2, 4}, R}}, {{3, 4}, {2, 3}}, "0 turn 3"},
        DecisionCase{"only the way back free", {4, 4}, {{{2, 4}, R}}, {{3, 4}, {2, 3}, {2, 5}}, "0 turn 4"},
        DecisionCase{
            "boxed in, facing the blocked way", {4, 4}, {{{2, 4}, R}}, {{3, 4}, {2, 3}, {2, 5}, {1, 4}}, ""},
        DecisionCase{"boxed in, facing another way",
                     {4, 4},
                     {{{2, 4}, U}},
                     {{3, 4}, {2, 3}, {2, 5}, {1, 4}},
                     "0 turn 2"},
        DecisionCase{
            "sidesteps toward the hero, facing that side", {5, 3}, {{{2, 2}, D}}, {{3, 2}}, "0 step 2,3"},
        DecisionCase{
            "facing the stone, turns to the hero's side", {5, 3}, {{{2, 2}, R}}, {{3, 2}}, "0 turn 3"},
        DecisionCase{"facing away, keeps going", {5, 3}, {{{2, 2}, U}}, {{3, 2}}, "0 step 2,1"},
        DecisionCase{"facing back, turns anticlockwise", {5, 3}, {{{2, 2}, L}}, {{3, 2}}, "0 turn 1"},
        DecisionCase{"of equal distance the later decides first and claims the block",
                     {4, 4},
                     {{{2, 3}, R}, {{3, 2}, D}},
                     {},
                     "1 step 3,3"},
        DecisionCase{
            "a block being left is still held", {4, 6}, {{{4, 3}, D}, {{4, 4}, D}}, {}, "1 step 4,5"},
        DecisionCase{"the trail leads to where the hero was",
                     {5, 5},
                     {{{4, 4}, R}, {{5, 3}, D}},
                     {},
                     "0 step 5,4",
                     {5, 4}},
        DecisionCase{"one that only turns claims nothing",
                     {5, 5},
                     {{{4, 4}, U}, {{5, 3}, D}},
                     {},
                     "0 turn 2; 1 step 5,4",
                     {5, 4}},
        DecisionCase{"a diagonal tie goes along the row", {4, 4}, {{{2, 2}, D}}, {}, "0 turn 2"},
        DecisionCase{
            "beside the hero and facing him, it seizes him", {4, 4}, {{{3, 4}, R}}, {}, "seized by 0"},
        DecisionCase{"a slow one facing away only turns to him", {4, 4}, {{{5, 4}, D}}, {}, "0 turn 4"},
        DecisionCase{"a fast one seizes whatever it faces", {4, 4}, {{{5, 4}, D, true}}, {}, "seized by 0"},
        DecisionCase{
            "the seizure ends the phase for all", {4, 4}, {{{3, 4}, R}, {{5, 4}, D}}, {}, "seized by 0"},
        DecisionCase{
            "a detour is kept even beside the hero", {4, 4}, {{{3, 4}, U, false, true}}, {}, "0 step 3,3"},
        DecisionCase{"and a blocked detour stands still", {4, 4}, {{{3, 4}, U, false, true}}, {{3, 3}}, ""},
        DecisionCase{"a first turn toward its own facing is still a turn",
                     {2, 6},
                     {{{2, 2}, D, false, false, 0}},
                     {},
                     "0 turn 3"},
        DecisionCase{"up and left are not only right and down",
                     {1, 1},
                     {{{5, 1}, L}, {{6, 7}, U}},
                     {},
                     "0 step 4,1; 1 step 6,6"}),
    [](const testing::TestParamInfo<DecisionCase>& info) { return "case" + std::to_string(info.index); });

TEST(Decision, ADetourIsTakenOnceAndThenForgotten) {
  // The stone ahead makes the slow zombie turn up, which uses its whole turn. The detour flag
  // carries the sidestep over to the next one.
  Board board = BoardProbe::select(withStones({4, 4}, {{3, 4}}), {{{2, 4}, R}}, {4, 4});
  BoardProbe::decide(board);
  EXPECT_TRUE(board.zombies()[0].detour);
  board.endZombies();
  ASSERT_TRUE(board.startMove(MUKI_DOWN));
  EXPECT_EQ(describe(board.endMove()), "0 step 2,3") << "wherever the hero went";
  // Already cleared when endMove returns: the decision to step uses the detour up, before
  // endZombies ends the step.
  EXPECT_FALSE(board.zombies()[0].detour);
}

}  // namespace
}  // namespace vorlo::zombie
