#include "game/vorlostage/PuzzleStage.h"

namespace vorlo {
namespace {

/// 对手是蒙面壮汉. What the trouble is, and how the hero gets out of it.
class VorloStage27 final : public PuzzleStage {
 public:
  VorloStage27(Main& main, GameScene& scene) : PuzzleStage(main, scene, 27, {.clear = {{}}}) {}

 private:
  // Stands in for the rules until they are written.
  void start() override {
    onTap(part("hero_tap"), [this] { toClear(0, 1); });
  }
};

const auto registered = StageRegistry::add<VorloStage27>(27);

}  // namespace
}  // namespace vorlo
