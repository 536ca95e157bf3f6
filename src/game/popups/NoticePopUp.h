#pragma once

#include "game/user_interface/TimelinePopUp.h"

namespace vorlo {

/// A popup of the publisher's, with a close button. Closing one on the title arms the house interstitial.
class NoticePopUp : public TimelinePopUp {
 public:
  void _init() override;

 protected:
  using TimelinePopUp::TimelinePopUp;

  void call_closed() override;
};

}  // namespace vorlo
