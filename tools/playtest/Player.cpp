#include "playtest/Player.h"

#include "game/lib/Pro.h"
#include "game/lib/SoundMaster.h"
#include "game/scenes/play/GameScene.h"
#include "game/scenes/play/ItemCtrl.h"
#include "game/system/OneSQL.h"
#include "game/system/StatusManager.h"
#include "runtime/assets/Audit.h"

namespace playtest {
namespace {

constexpr std::string_view kItemPopUp = "ItemGetPop";
constexpr std::string_view kItemPopUpButton = "ItemGetPop._in.close_btn";

std::vector<int> cardsOf(int customNo, const vorlo::Pro& pro, const vorlo::StatusManager& progress) {
  std::vector<int> cards;
  for (int index = 0; index < pro.getStageCollectionNum(customNo); ++index) {
    if (progress.isStageCollectionRelesed(customNo, index)) cards.push_back(index);
  }
  return cards;
}

}  // namespace

Player::Player(const Setup& setup)
    : random(~setup.seed),
      scenes_(game.sceneMade.listen([this](vorlo::IFScene& scene) { onSceneMade(scene); })) {
  game.machine.seed = setup.seed;
  game.machine.device.setFacts(setup.device);
}

void Player::enterStage(int customNo) {
  game.enterStage(customNo);
  dismissesItemPopUps_ = true;
}

void Player::dismissItemPopUps() {
  // One may follow another, but no more of them than the bar has slots.
  for (int slot = 0; slot < vorlo::ItemCtrl::ITEM_NUM_MAX; ++slot) {
    if (!dismissItemPopUp()) return;
  }
}

bool Player::dismissItemPopUp() {
  const auto isUp = [this] {
    const bool stepped = game.isRunning() && game.isSceneStarted("GameScene") && !game.main().chudanFlg;
    return stepped && game.popUp(kItemPopUp)->_isActive();
  };
  if (!dismissesItemPopUps_ || !isUp()) return false;

  game.await("the item-get popup to open", [&] { return !isUp() || game.isPopUpOpen(kItemPopUp); });
  if (!isUp() || !game.finger.canTap(kItemPopUpButton)) return false;
  game.finger.tap(kItemPopUpButton);
  game.await("the item-get popup to close",
             [&] { return !isUp() || game.popUp(kItemPopUp)->stat == vorlo::PopUp::STAT_OPENING; });
  return true;
}

void Player::wait(int frames) {
  for (; frames > 0; --frames) {
    game.run();
    dismissItemPopUps();
  }
}

bool Player::until(const std::function<bool()>& condition, int within) {
  for (; !condition(); --within) {
    if (within <= 0) return false;
    wait(1);
  }
  return true;
}

void Player::beginGesture() {
  game.soundsPlayed.clear();
  game.callsMade.clear();
}

std::vector<int> Player::savedCards() const {
  if (!lastStage_) throw harness::Failure("a stage whose cards these are", "none entered");
  const vorlo::Main& main = game.main();
  if (main.pro->STAGE_NUM() > 0) return cardsOf(*lastStage_, *main.pro, *main.stm);

  // At the splash the game has not read its save yet.
  vorlo::Pro pro;
  pro._init();
  vorlo::StatusManager progress(*main.oneSQL, pro);
  progress._init();
  return cardsOf(*lastStage_, pro, progress);
}

// A cue that goes wrong only in some rare ending is caught here, by every case that enters its scene.
void Player::onSceneMade(vorlo::IFScene& scene) {
  if (game.playScene()) lastStage_ = game.playScene()->stageCustomNo;
  const auto isRegistered = [&](std::string_view name) {
    return scene.main.soundMaster->findSE(name) != nullptr;
  };
  std::string mistakes;
  for (const std::string& mistake : rt::auditCues(scene, isRegistered)) mistakes += "\n  " + mistake;
  if (!mistakes.empty())
    throw harness::Failure("every cue to work in " + scene.className(), "these mistakes:" + mistakes);
}

}  // namespace playtest
