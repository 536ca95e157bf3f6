#pragma once

#include <functional>
#include <string>

#include "game/popups/NoticePopUp.h"

namespace vorlo {

/// Takes a redeem code of the campaign, which may grant free tips.
class DouyinActivePop : public NoticePopUp {
 public:
  using ShowMessage = std::function<void(const std::string&)>;

  /// `openAnkeEndPop` opens the scene's message box, in which every outcome is told.
  DouyinActivePop(Main& main, PopUpScene& scene, ShowMessage openAnkeEndPop);

  void _init() override;
  void _remove() override;
  void _open() override;

 private:
  void redeem();
  void showMaskLoading();
  void finishWaiting(const std::optional<std::string>& message);

  ShowMessage openAnkeEndPop_;
  rt::TextField& duihuan_text = textField("_in.input_text");
  rt::Clip* wait_ = nullptr;  ///< the spinner, and the layer that keeps taps off the buttons
  rt::Subscription DeleteLoadingTimer;
};

}  // namespace vorlo
