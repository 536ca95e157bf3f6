#pragma once

#include <functional>

#include "game/user_interface/TimelinePopUp.h"

namespace vorlo {

/// What the popups for stage hints and for card hints share: a hint costs a free tip, or else a video.
///
/// Its clip has `adMovieHelp_btn`, and in `_in`: `close_btn`, `douyin_free_tips` and
/// `last_free_tips_sys.last_free_times`. This class looks after all four.
class HintOfferPop : public TimelinePopUp {
 public:
  /// The scene's AdMovieFailPop and AdMovieHelpPop. Call it before the popup first opens.
  void setNotices(PopUp& videoFailed, PopUp& videoHelp);

  void _init() override;
  /// Calls `_reload` too.
  void _open() override;
  void _close() override;
  /// Brings it up to date. An override shows its hints and calls this for the count of tips.
  virtual void _reload();

 protected:
  using TimelinePopUp::TimelinePopUp;

  void call_opened() override;
  /// Runs `unlock` at once for a tip, or when a video has been watched. With neither to be had, the popup
  /// gives way to the notice. Ask only for a hint that is still locked.
  void unlockByTipOrVideo(std::function<void()> unlock);

 private:
  PopUp* videoFailed_ = nullptr;
  PopUp* videoHelp_ = nullptr;
};

}  // namespace vorlo
