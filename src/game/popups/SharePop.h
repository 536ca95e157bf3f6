#pragma once

#include <functional>

#include "game/user_interface/TimelinePopUp.h"

namespace vorlo {

/// Leads to our messenger account. Nothing opens it in this edition.
class SharePop : public TimelinePopUp {
 public:
  SharePop(Main& main, PopUpScene& scene, std::function<void()> openLineAtPop)
      : TimelinePopUp(main, scene, "SharePop"), openLineAtPop_(std::move(openLineAtPop)) {}

  void _init() override {
    addButton(part("_in.lineAt_btn"), openLineAtPop_);
    addCloseButton(part("_in.close_btn"));
  }

 private:
  std::function<void()> openLineAtPop_;
};

}  // namespace vorlo
