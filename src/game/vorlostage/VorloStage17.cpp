#include "game/vorlostage/zombie/ZombieStage.h"

namespace vorlo {
namespace {

/// A churchyard by moonlight: a hand guards both gaps in the wall of stones, and the maracas calm it.
class VorloStage17 final : public zombie::ZombieStage {
 public:
  VorloStage17(Main& main, GameScene& scene) : ZombieStage(main, scene, zombie::kStage17) {}
};

const auto registered = StageRegistry::add<VorloStage17>(17);

}  // namespace
}  // namespace vorlo
