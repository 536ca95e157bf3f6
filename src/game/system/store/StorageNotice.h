#pragma once

#include <functional>
#include <string>

namespace vorlo {

/// What the player is told when the saves cannot be reached.
struct StorageNotice {
  std::string message;      ///< simple HTML
  std::string buttonLabel;  ///< empty for no button
  std::function<void()> onButton;
};

}  // namespace vorlo
