#pragma once

#include <functional>

#include "game/user_interface/TimelinePopUp.h"

namespace vorlo {

/// Asks for a review in the app store.
class ReviewPop : public TimelinePopUp {
 public:
  ReviewPop(Main& main, PopUpScene& scene, std::function<void()> openAnkeEndPop);

  void _init() override;

 private:
  void call_closed() override;
  void review();
  void decline();

  std::function<void()> openAnkeEndPop_;
  bool thankWhenClosed_ = false;
};

}  // namespace vorlo
