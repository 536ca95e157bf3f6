#pragma once

#include "runtime/display/Clip.h"

namespace vorlo {

/// The title's endless strip: two pictures drawn by lot, shown twice over so that it can wrap by half.
class LoopBackground : public rt::Clip {
 public:
  explicit LoopBackground(const rt::ClipData& data);

  /// Moves it up, and back by half its height once the upper half has passed `screenTop`.
  void scroll(double distance, double screenTop);
};

}  // namespace vorlo
