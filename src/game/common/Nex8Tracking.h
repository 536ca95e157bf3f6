#pragma once

#include <string_view>

namespace vorlo {

/// Where a tracking service would sit. This edition tracks nothing, so every step is empty and nothing makes
/// one.
class Nex8Tracking {
 public:
  Nex8Tracking(int /*id*/, std::string_view /*key*/) {}

  void getSS() {}
  int _isNotified() const { return 0; }
  void _setNotified(int /*notified*/) {}
  void _check_start_loop() {}
  void check_start() {}
  void _complete() {}
  void _abortLoading() {}
  void _error() {}

  bool startSafari = false;
};

}  // namespace vorlo
