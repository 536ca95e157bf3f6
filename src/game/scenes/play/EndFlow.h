#pragma once

#include <map>
#include <vector>

#include "game/vorlostage/IFVorloStage.h"

namespace vorlo {

class Main;

/// Keeps what a play has earned, saves it when the stage ends, and times the wait for the result.
class EndFlow {
 public:
  /// The ending plays on for so many frames before its result shows.
  static constexpr int DISP_CNT_MAX = 36;

  EndFlow(Main& main, int stageNo) : main_(main), stageNo_(stageNo) {}

  /// Ignores a card that is owned or noted already. After the stage has ended, saves it at once.
  void noteCard(int index);
  const std::vector<int>& newCards() const { return newCards_; }

  void begin(StageEvent ending);
  bool hasBegun(StageEvent ending) const { return framesLeft_.contains(ending); }
  /// One frame. True once, in the frame in which that ending's result is due.
  bool countDown(StageEvent ending);

 private:
  Main& main_;
  int stageNo_;
  std::vector<int> newCards_;
  std::map<StageEvent, int> framesLeft_;
};

}  // namespace vorlo
