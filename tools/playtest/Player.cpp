/*
 * Runs a game session frame by frame for a case and answers what its save holds. until() and the
 * hosted enterStage() advance through wait(), which runs one game frame and then clears item-get
 * popups once enterStage() or autoclose() has allowed that. Each new scene passes through
 * onSceneMade(), which remembers the stage number and can audit the scene's cues. The card queries
 * use that number to pick a row of the flags that savedFlags() reads from the database file, while
 * host() keeps an earlier copy of those flags for comparison.
 */
#include "playtest/Player.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "game/lib/SoundMaster.h"
#include "game/scenes/play/GameScene.h"
#include "game/scenes/play/ItemCtrl.h"
#include "game/system/OneSQL.h"
#include "game/system/store/Sqlite.h"
#include "game/system/store/StoreValue.h"
#include "runtime/assets/Audit.h"

namespace playtest {
namespace {

constexpr std::string_view kItemPopUp = "ItemGetPop";
constexpr std::string_view kItemPopUpButton = "ItemGetPop._in.close_btn";

// Positions whose flag is exactly 1, so a row {0, 1, 1} gives {1, 2}. A stage beyond the saved
// rows has no cards; a negative one must not be passed.
std::vector<int> savedIndices(const std::vector<std::vector<int>>& flags, int stage) {
  std::vector<int> cards;
  if (stage >= std::ssize(flags)) return cards;
  for (int index = 0; index < std::ssize(flags[stage]); ++index) {
    if (flags[stage][index] == 1) cards.push_back(index);
  }
  return cards;
}

}  // namespace

// The complemented seed gives the player's own choices a different sequence from the game's.
// scenes_ is declared last in the class, so the listener goes before the members that it uses.
Player::Player(const Setup& setup)
    : random(~setup.seed),
      auditsCues_(setup.auditsCues),
      scenes_(game.sceneMade.listen([this](vorlo::IFScene& scene) { onSceneMade(scene); })) {
  game.machine.seed = setup.seed;
  game.machine.device.setFacts(setup.device);
}

void Player::enterStage(int customNo) {
  dismissesItemPopUps_ = true;
  if (!isHosted()) return game.enterStage(customNo);

  // What keeps the hosted case from its first move, if anything.
  const auto hindrance = [&]() -> std::optional<std::string> {
    using enum vorlo::StageEvent;
    const vorlo::GameScene* scene = game.playScene();
    if (!scene) return "no stage being played";
    if (scene->stageCustomNo != customNo) return "stage " + std::to_string(scene->stageCustomNo);
    if (scene->hasEnded(EVENT_CLEAR) || scene->hasEnded(EVENT_GAMEOVER)) return "an ending already";
    if (!scene->stageStartFlg() || scene->isAnyPopUpShown()) return "a popup over it";
    return std::nullopt;
  };
  // until() gives up straight after a check that failed, with no frame in between, so asking
  // hindrance() again still yields a reason to report.
  if (!until([&] { return !hindrance(); }))
    throw harness::Failure("stage " + std::to_string(customNo) + " entered by the player", *hindrance());
}

void Player::dismissItemPopUps() {
  // One may follow another, but no more of them than the bar has slots.
  for (int slot = 0; slot < vorlo::ItemCtrl::ITEM_NUM_MAX; ++slot) {
    if (!dismissItemPopUp()) return;
  }
}

bool Player::dismissItemPopUp() {
  const auto isUp = [this] {
    // The order matters: the later questions are asked only of a running game, and the popup is
    // looked up only once GameScene has started and chudanFlg is off.
    const bool stepped = game.isRunning() && game.isSceneStarted("GameScene") && !game.main().chudanFlg;
    return stepped && game.popUp(kItemPopUp)->_isActive();
  };
  if (!dismissesItemPopUps_ || !isUp()) return false;

  // The popup may vanish while it opens, so each wait also ends when it is no longer up, and the
  // tap is tried only if it is still there.
  game.await("the item-get popup to open", [&] { return !isUp() || game.isPopUpOpen(kItemPopUp); });
  if (!isUp() || !game.finger.canTap(kItemPopUpButton)) return false;
  game.finger.tap(kItemPopUpButton);
  // The popup was open when tapped, so finding it opening again means that another has followed in
  // the same object. Returning true lets dismissItemPopUps() go round for that one.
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

// The condition is checked before any frame runs. With `within` at 2 there are up to three checks
// and two frames; with 0 there is one check and no frame.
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
  game.clipsEnded.clear();
}

std::vector<int> Player::savedCards() const {
  if (!lastStage_) throw harness::Failure("a stage whose cards these are", "none entered");
  return savedIndices(savedFlags(), *lastStage_);
}

std::vector<int> Player::cardsSavedBefore() const {
  return lastStage_ ? savedIndices(flagsBefore_, *lastStage_) : std::vector<int>{};
}

int Player::collected() const {
  int cards = 0;
  for (const std::vector<int>& stage : savedFlags()) cards += static_cast<int>(std::ranges::count(stage, 1));
  return cards;
}

void Player::host(const std::string& file, const std::function<void()>& playCase) {
  // The destructor undoes the hosting even when playCase throws. Since each call holds the flags
  // it replaced, hosted cases can nest.
  struct Restore {
    Player& player;
    std::vector<std::vector<int>> flags;
    ~Restore() {
      player.files.pop_back();
      player.flagsBefore_ = std::move(flags);
    }
  } restore{*this, std::exchange(flagsBefore_, savedFlags())};
  files.push_back(file);
  playCase();
}

std::vector<std::vector<int>> Player::savedFlags() const {
  // From the file, so that a card which the game only remembers does not count.
  if (game.isRunning()) game.main().oneSQL->settle();
  const std::string file = game.saveFolder.path() + "/" + game.settings.appPrefix + "DB.db";
  if (!std::filesystem::exists(file)) return {};
  vorlo::sql::Connection save(file, vorlo::sql::Connection::Mode::Read);
  const std::string stored =
      save.queryText("SELECT value FROM etc_data_vorlo_data WHERE key = 'collectionReleaseFlgs'");
  // A save without this key counts as having no cards, just like a missing file.
  if (stored.empty()) return {};
  return std::get<vorlo::Rows<int>>(*vorlo::decode({stored, "VVI"}));
}

// A cue that goes wrong only in some rare ending is caught here, by every case that enters its scene.
void Player::onSceneMade(vorlo::IFScene& scene) {
  // Set only while there is a play scene, so the number outlives the stage and savedCards() still
  // works after leaving it.
  if (game.playScene()) lastStage_ = game.playScene()->stageCustomNo;
  if (!auditsCues_) return;
  const auto isRegistered = [&](std::string_view name) {
    return scene.main.soundMaster->findSE(name) != nullptr;
  };
  // Mistakes are gathered first, so that one failure lists them all.
  std::string mistakes;
  for (const std::string& mistake : rt::auditCues(scene, isRegistered)) mistakes += "\n  " + mistake;
  if (!mistakes.empty())
    throw harness::Failure("every cue to work in " + scene.className(), "these mistakes:" + mistakes);
}

}  // namespace playtest
