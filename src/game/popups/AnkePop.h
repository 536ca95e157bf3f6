#pragma once

#include <functional>

#include "game/user_interface/TimelinePopUp.h"

namespace vorlo {

/// Asks how the player likes the game. A good answer leads to the review prompt, any other to our thanks.
class AnkePop : public TimelinePopUp {
 public:
  AnkePop(Main& main, PopUpScene& scene, std::function<void()> openAnkeEndPop,
          std::function<void()> openReviewPop);

  void _init() override;

 private:
  void call_closed() override;
  void takeAnswer(int result);

  std::function<void()> openAnkeEndPop_, openReviewPop_;
  std::function<void()> next_;  ///< one of the two, for when it has closed
};

}  // namespace vorlo
