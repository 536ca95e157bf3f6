#pragma once

#include <string>

#include "game/popups/NoticePopUp.h"

namespace vorlo {

/// The message box: one text and a close button.
class AnkeEndPop : public NoticePopUp {
 public:
  AnkeEndPop(Main& main, PopUpScene& scene) : NoticePopUp(main, scene, "AnkeEndPop") {}

  void _open() override;

  /// Shown from the next opening on. While it is empty the box says thank you.
  std::string mainText;
};

}  // namespace vorlo
