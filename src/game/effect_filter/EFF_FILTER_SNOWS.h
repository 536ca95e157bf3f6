#pragma once

#include <vector>

#include "game/effect_filter/IFEffectFilter.h"
#include "runtime/display/Clip.h"

namespace vorlo {

class BULLET_SNOW;

/// Steady snowfall from a pool of flakes. It is snowing already when it is made.
class EFF_FILTER_SNOWS final : public rt::Clip, public IFEffectFilter {
 public:
  EFF_FILTER_SNOWS();

  void _start() override {}
  void play_loop() override;
  void _remove() override;

 private:
  std::vector<BULLET_SNOW*> snows;
  int snowCreateCounter = 0;
};

}  // namespace vorlo
