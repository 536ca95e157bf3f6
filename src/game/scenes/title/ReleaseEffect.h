#pragma once

#include "runtime/display/Clip.h"

namespace vorlo {

/// The burst on a stage that has just opened. The title keeps a pool of them.
class ReleaseEffect : public rt::Clip {
 public:
  ReleaseEffect() : Clip("ReleaseEffect") { ANSWER_CUE(_del); }

  void _set() { gotoAndPlay(2); }
  void _del() { gotoAndStop(1); }
  bool _isActive() const { return currentFrame() > 1; }
};

}  // namespace vorlo
