#pragma once

#include <vector>

#include "game/system/store/StorageNotice.h"
#include "runtime/display/Clip.h"

namespace vorlo {

class Main;

/// Covers the game for the rest of the run and takes every tap. It uses no artwork and no service of the
/// game, since it may have to show before any of them exists, or while the touch registry is shut.
class StoragePanel : public rt::Clip {
 public:
  /// Takes the place of an earlier panel.
  static void open(Main& main, const StorageNotice& notice);
  /// Brings the panel, if there is one, back to the front. It does so itself once a frame.
  static void raise(Main& main);

  StoragePanel(Main& main, const StorageNotice& notice);

 private:
  void addButton(const StorageNotice& notice, double top);

  std::vector<rt::Subscription> listeners_;
  bool buttonHeld_ = false;
};

}  // namespace vorlo
