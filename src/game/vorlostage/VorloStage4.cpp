#include "game/vorlostage/zombie/ZombieStage.h"

namespace vorlo {
namespace {

/// A graveyard at dusk: two slow zombies, and two open graves between them and the hero.
class VorloStage4 final : public zombie::ZombieStage {
 public:
  VorloStage4(Main& main, GameScene& scene) : ZombieStage(main, scene, zombie::kStage4) {}
};

const auto registered = StageRegistry::add<VorloStage4>(4);

}  // namespace
}  // namespace vorlo
