#pragma once

#include <optional>
#include <vector>

#include "runtime/core/Geometry.h"

namespace vorlo {

class Teki;

/// The rules of the final stage's run, without its pictures or sounds: when each enemy comes in, how a run
/// step moves them, and what the hero's boxes meet. The stage plays it; a solver can step it without a hero.
class ScoreRun {
 public:
  static constexpr int SCROLL_SPEED = 3;
  static constexpr int SH_ATARI_WIDTH = 22, SH_ATARI_HEIGHT = 22;
  static constexpr int SH_BEST_WIDTH = 45, SH_BEST_HEIGHT = 45;
  static constexpr int TEKI_VORLO_STAT_NONE = 0, TEKI_VORLO_STAT_VORLOZUMI = 1, TEKI_VORLO_STAT_DISPPOINT = 2;
  static constexpr int POINT_ARRAY[] = {1, 5, 10};
  static constexpr int POINT_KYORIX_ARRAY[] = {320, 160, 0};
  static constexpr int BONUS_BASE_POINT = 15;

  /// The hero in a run step: where he stands, and minus his last move (0 in the first step).
  struct Hero {
    int x, y;
    int m = 0;
  };
  /// What a run step brings about, as it happens.
  class Listener {
   public:
    virtual ~Listener() = default;
    virtual void grazed(rt::Point at, int m) = 0;
    virtual void bonus(const Teki& teki, double top, int points) = 0;
    virtual void passed(const Teki& teki, double top, int pointIndex) = 0;
  };
  enum class Outcome { Going, Hit, Won };
  /// An enemy in the hero's rows: its box before the step's fall, and its picture after it.
  struct Meeting {
    rt::Rect before, picture;
  };

  /// Takes the enemies in the holder's order and schedules them.
  ScoreRun(const std::vector<Teki*>& enemies, double stageTop, double stageBottom);

  Outcome step(const Hero& hero, Listener& listener);
  /// The same step with nobody on the field, listing the enemies that reach down to row `y`.
  Outcome stepUnmet(int y, std::vector<Meeting>& meetings);
  /// Whether that enemy hits a hero standing at `hero`, by the test that `step` makes.
  static bool hits(const Meeting& meeting, rt::Point hero);

  int gameCnt() const { return gameCnt_; }
  /// In the order they come in.
  const std::vector<Teki*>& tekiVector() const { return tekiVector_; }
  int appearanceStep(int index) const { return entries_[index].appearance; }
  bool allEntered() const { return tekiShutsugenCnt == tekiNum; }

 private:
  struct Entry {
    int appearance = 0;
    bool grazed = false;
    std::optional<rt::Point> previous;
    int vorloStat = TEKI_VORLO_STAT_NONE;
    int vorloKyori = -9999;
    int tekiSpeedMax = 0, shSpeedMax = 0;
  };
  struct Boxes;

  void letIn();
  template <typename Meet>
  Outcome advance(Meet&& meet);
  /// Moves it as a run step does, and says where it was before.
  rt::Rect fall(Teki& teki);
  /// Answers false when it hits the hero.
  bool meet(int index, const rt::Rect& before, const Hero& hero, const Boxes& boxes, Listener& listener);
  void graze(int index, rt::Point at, const Hero& hero, Listener& listener);

  std::vector<Teki*> tekiVector_;
  std::vector<Entry> entries_;
  int tekiNum = 0;
  int tekiShutsugenCnt = 0;
  int gameCnt_ = 0;
  double stageTop_, stageBottom_;
};

}  // namespace vorlo
