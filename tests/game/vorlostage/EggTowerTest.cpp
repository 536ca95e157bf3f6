#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "game/vorlostage/EggTower.h"

// The egg tower's rules, on a tower as the stage builds it: fourteen white packs and the red one at the
// bottom of the middle column.

namespace vorlo {
namespace {

struct Tower {
  Tower() {
    for (int slot = 0; slot < EggTower::SLOTS; ++slot) tower.set(slot, EggTower::WHITE);
    tower.set(13, EggTower::RED);
    shown.clear();
  }

  /// The tower as rows of W, R and a dot, top first.
  std::string rows() const {
    std::string text;
    for (int slot = 0; slot < EggTower::SLOTS; ++slot) {
      text += "WR."[tower.at(slot)];
      if (slot % 3 == 2 && slot < EggTower::SLOTS - 1) text += '/';
    }
    return text;
  }

  void take(std::initializer_list<int> slots) {
    for (const int slot : slots) tower.set(slot, EggTower::NONE);
  }

  /// What the aunties' three grabs carry off.
  void charge() {
    for (int grab = 0; grab < 3; ++grab) {
      for (int n = 0; n < 3; ++n) tower.set(tower.firstPack(), EggTower::NONE);
    }
  }

  std::vector<int> shown;
  EggTower tower{[this](int slot, EggTower::Pack) { shown.push_back(slot); }};
};

TEST(EggTower, AColumnMayGiveThreePacksButNotAFourth) {
  struct Case {
    std::vector<int> taken;
    bool toppling;
  };
  const std::vector<Case> cases{
      {{0, 1, 2}, false},        // the top of every column
      {{2, 5, 8}, false},        // three from the right
      {{2, 5, 8, 11}, true},     // and a fourth
      {{0, 3, 6, 9, 12}, true},  // a column emptied
  };
  for (const Case& c : cases) {
    Tower fresh;
    for (const int slot : c.taken) fresh.tower.set(slot, EggTower::NONE);
    EXPECT_EQ(fresh.tower.toppling(), c.toppling) << fresh.rows();
  }
}

TEST(EggTower, OnlyATopPackIsFree) {
  Tower t;
  auto& tower = t.tower;
  const auto take = [&t](std::initializer_list<int> slots) { t.take(slots); };
  EXPECT_FALSE(tower.covered(1));
  EXPECT_TRUE(tower.covered(4));
  EXPECT_TRUE(tower.covered(13)) << "the red pack is out of reach from above";
  take({1, 4, 7});
  EXPECT_FALSE(tower.covered(10));
  EXPECT_TRUE(tower.covered(13));
}

TEST(EggTower, APackPutBackLandsOnTopOfItsColumn) {
  Tower t;
  auto& tower = t.tower;
  EXPECT_FALSE(tower.stack(0, EggTower::WHITE)) << "a full column";
  t.take({2, 5});
  EXPECT_TRUE(tower.stack(2, EggTower::RED));
  EXPECT_EQ(t.rows(), "WW./WWR/WWW/WWW/WRW");
  EXPECT_FALSE(tower.stack(2, EggTower::NONE));
  EXPECT_EQ(t.shown, std::vector<int>({2, 5, 5}));
}

TEST(EggTower, PulledFromBelowTheMiddleColumnDropsARow) {
  Tower t;
  t.take({13});
  t.tower.settle(13);
  EXPECT_EQ(t.rows(), "W.W/WWW/WWW/WWW/WWW");
  t.tower.settle(4);  // holds a pack: nothing moves
  EXPECT_EQ(t.rows(), "W.W/WWW/WWW/WWW/WWW");
}

TEST(EggTower, TheAuntiesCarryOffTheNineLowestPacks) {
  Tower t;
  t.charge();
  EXPECT_EQ(t.rows(), ".../.../.../WWW/WRW");
  EXPECT_FALSE(t.tower.covered(10));
  t.take({10});
  EXPECT_FALSE(t.tower.covered(13)) << "the red pack can be taken now";

  Tower picked;
  picked.take({0, 1, 2, 4});
  picked.charge();
  EXPECT_EQ(picked.rows(), ".../.../.../.../.RW");

  Tower emptied;
  for (int slot = 0; slot < 12; ++slot) emptied.tower.set(slot, EggTower::NONE);
  emptied.charge();
  EXPECT_EQ(emptied.tower.firstPack(), EggTower::SLOTS);
}

}  // namespace
}  // namespace vorlo
