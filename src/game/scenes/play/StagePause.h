#pragma once

#include <vector>

#include "runtime/core/Lifetime.h"

namespace rt {
class Clip;
}

namespace vorlo {

/// Stops the clips that are playing inside a stage, and later lets exactly those play on.
class StagePause {
 public:
  // Each does nothing when repeated.
  void hold(const rt::Clip& stage);
  void release();

 private:
  void stopInside(const rt::Clip& clip);

  bool held_ = false;
  std::vector<rt::Handle<rt::Clip>> stopped_;
};

}  // namespace vorlo
