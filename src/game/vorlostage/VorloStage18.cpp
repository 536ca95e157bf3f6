#include "game/vorlostage/zombie/ZombieStage.h"

namespace vorlo {
namespace {

/// Barrows in the mist: three zombies and two graves, and a shovel to dig the third.
class VorloStage18 final : public zombie::ZombieStage {
 public:
  VorloStage18(Main& main, GameScene& scene) : ZombieStage(main, scene, zombie::kStage18) {}
};

const auto registered = StageRegistry::add<VorloStage18>(18);

}  // namespace
}  // namespace vorlo
