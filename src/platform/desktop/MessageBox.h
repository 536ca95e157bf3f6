#pragma once

#include <string>

#include "platform/screen/Screen.h"

namespace platform {

/// A small window that tells the player one line before the game gives up, in the game's own fonts: those of
/// the desktop may have no Chinese.
class MessageBox : public Screen {
 public:
  MessageBox(rt::Rasteriser& rasteriser, const std::string& message, const std::string& button);

  /// Shows it until the player closes it: with its button, its cross, Enter or Escape.
  void wait();

 private:
  rt::DrawList drawing_;
  rt::Rect button_;
};

}  // namespace platform
