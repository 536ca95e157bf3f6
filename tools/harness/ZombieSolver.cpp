/*
 * Explores every position that legal plays can reach on a zombie board, breadth first, and sums up
 * what it finds. `choices` lists the plays of a turn, `perform` carries one out with the zombies'
 * phases after it, and `cardsOf` turns the outcomes into cards. `solve` merges boards with the
 * same key into one turn and records the steps between turns, which `reaching` then follows
 * backwards.
 */
#include "harness/ZombieSolver.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

#include "game/vorlostage/zombie/Variant.h"

namespace vorlo::zombie {
namespace {

using Outcomes = std::vector<Board::Outcome>;

// The stage ends each zombies' phase once its pictures have played.
void settle(Board& board, Outcomes& outcomes) {
  while (board.phase() == Board::Phase::ZombieMove) outcomes.push_back(board.endZombies());
}

// The play's own outcome comes first, then one for each zombies' phase. Maracas have no outcome of
// their own, so a default one takes that place.
Outcomes perform(Board& board, const Play& play) {
  Outcomes outcomes;
  switch (play.what) {
    case Play::Move:
      board.startMove(play.muki);
      outcomes.push_back(board.endMove());
      break;
    case Play::Maracas:
      board.giveMaracas(play.hand);
      outcomes.emplace_back();
      break;
    case Play::Dig:
      board.startDig(play.at);
      outcomes.push_back(board.endDig());
      break;
  }
  settle(board, outcomes);
  return outcomes;
}

// The order is moves, maracas, then digs by column. It decides which of several equally short
// lines `solve` finds first.
std::vector<Play> choices(const Board& board) {
  std::vector<Play> plays;
  for (int muki = MUKI_UP; muki <= MUKI_LEFT; ++muki) {
    if (board.canMove(muki)) plays.push_back({.what = Play::Move, .muki = muki});
  }
  if (board.have(Board::Item::Maracas) == Board::Have::Held) {
    for (int hand = 0; hand < static_cast<int>(board.hands().size()); ++hand) {
      if (board.hands()[hand].active) plays.push_back({.what = Play::Maracas, .hand = hand});
    }
  }
  for (int x = 0; x < X_RETSU_NUM; ++x) {
    for (int y = 0; y < Y_GYOU_NUM; ++y) {
      if (board.canDig({x, y})) plays.push_back({.what = Play::Dig, .at = {x, y}});
    }
  }
  return plays;
}

// A grave gives a different card when dug up than when met in another way. A variant marks a card
// it lacks with -1, and those are dropped at the end.
std::vector<int> cardsOf(const Variant& variant, const Play& play, const Outcomes& outcomes) {
  std::vector<int> cards;
  if (play.what == Play::Maracas) cards.push_back(variant.maracasCard);
  for (const Board::Outcome& outcome : outcomes) {
    switch (outcome.ending) {
      case Board::Ending::None: break;
      case Board::Ending::Seized: cards.push_back(variant.seizedCard); break;
      case Board::Ending::Grave:
        cards.push_back(play.what == Play::Dig ? variant.graveDugCard : variant.graveWalkCard);
        break;
      case Board::Ending::Hand: cards.push_back(variant.handCard); break;
      case Board::Ending::Clear: cards.push_back(variant.clearCard); break;
    }
  }
  std::erase(cards, -1);
  return cards;
}

/// Marks every turn from which one of the marked ones can be reached.
std::vector<bool> reaching(std::vector<bool> marked, const std::vector<std::vector<int>>& next) {
  // The steps are turned round and followed back from the marked turns. With 0 to 1 to 2 and only
  // 2 marked, 1 is marked next and then 0. A turn is marked before it is queued, so loops end.
  std::vector<std::vector<int>> back(next.size());
  for (int from = 0; from < static_cast<int>(next.size()); ++from) {
    for (const int to : next[from]) back[to].push_back(from);
  }
  std::deque<int> work;
  for (int i = 0; i < static_cast<int>(marked.size()); ++i) {
    if (marked[i]) work.push_back(i);
  }
  while (!work.empty()) {
    const int to = work.front();
    work.pop_front();
    for (const int from : back[to]) {
      if (!marked[from]) {
        marked[from] = true;
        work.push_back(from);
      }
    }
  }
  return marked;
}

}  // namespace

std::string Play::text() const {
  // The blank entry fills index 0, so 1 is up and 4 is left.
  static const char* const kNames[] = {"", "up", "right", "down", "left"};
  switch (what) {
    case Move: return kNames[muki];
    case Maracas: return "maracas to hand " + std::to_string(hand);
    case Dig: return "dig " + std::to_string(at.x) + "," + std::to_string(at.y);
  }
  return "";
}

// Needs a board that has not been opened yet and leaves it as it stands after the line. The plays
// are not checked here.
std::vector<Board::Outcome> replay(Board& board, const Line& line) {
  Outcomes outcomes{board.opening()};
  settle(board, outcomes);
  for (const Play& play : line) {
    const Outcomes more = perform(board, play);
    outcomes.insert(outcomes.end(), more.begin(), more.end());
  }
  return outcomes;
}

Solution solve(const Map& map, const Variant& variant) {
  Solution solution;
  Board start(map, variant);
  solution.opening = replay(start, {});

  struct Turn {
    int parent;
    Play play;
  };
  std::vector<Turn> turns;
  std::vector<std::vector<int>> next;
  std::vector<bool> ends, wins;
  std::unordered_map<std::string, int> known;
  std::deque<std::pair<int, Board>> work;
  const auto add = [&](const Board& board, int parent, const Play& play) {
    // A new board's number is its index in `turns`, `next`, `ends` and `wins`, so these four must
    // grow together.
    const auto [found, isNew] = known.try_emplace(board.key(), static_cast<int>(turns.size()));
    if (isNew) {
      turns.push_back({parent, play});
      next.emplace_back();
      ends.push_back(false);
      wins.push_back(false);
      work.emplace_back(found->second, board);
    }
    return found->second;
  };
  const auto lineTo = [&](int turn, const Play& last) {
    Line line{last};
    // Walks back to the start, turn 0, whose empty play is left out. Turn 5 reached from 2, and 2
    // from 0, gives the plays of 2 and 5, then `last`.
    for (; turn > 0; turn = turns[turn].parent) line.insert(line.begin(), turns[turn].play);
    return line;
  };

  // When the opening already ends the game there are no turns, and the counts stay at zero.
  if (start.phase() == Board::Phase::Select) add(start, -1, {});
  while (!work.empty()) {
    auto [turn, board] = std::move(work.front());
    work.pop_front();
    const std::vector<Play> plays = choices(board);
    const bool anyMove = std::ranges::any_of(plays, [](const Play& play) { return play.what == Play::Move; });
    // Counts turns where zombies are active and no walk is possible, even if maracas or a dig
    // still are.
    if (!anyMove && board.activeZombies() > 0) ++solution.markerless;
    for (const Play& play : plays) {
      Board after = board;
      const Outcomes outcomes = perform(after, play);
      for (const int card : cardsOf(variant, play, outcomes)) {
        // Turns are taken in order of their distance from the start, so the first line found for a
        // card is a shortest one. The same goes for `clear`.
        if (!solution.cards.contains(card)) solution.cards[card] = lineTo(turn, play);
      }
      if (after.phase() == Board::Phase::Over) {
        ends[turn] = true;
        if (after.ending() == Board::Ending::Clear) {
          wins[turn] = true;
          if (!solution.cleared) solution.clear = lineTo(turn, play);
          solution.cleared = true;
        }
        // A finished board gets no turn of its own; it only marks the turn it came from.
        continue;
      }
      // `add` can reallocate `next`, so it has to finish before `next[turn]` is looked up.
      const int to = add(after, turn, play);
      next[turn].push_back(to);
    }
  }

  solution.states = static_cast<int>(turns.size());
  // A turn is stuck when no play from it, however long the line, leads to an ending of either
  // kind.
  for (const bool can : reaching(ends, next)) solution.stuck += can ? 0 : 1;
  for (const bool can : reaching(wins, next)) solution.winnable += can ? 1 : 0;
  return solution;
}

}  // namespace vorlo::zombie
