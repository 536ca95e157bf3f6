/*
 * Runs the life of a stage whose own behaviour comes from hooks such as `start`, `step` and
 * `takeDrop`: guarded taps, items and endings. An item must be entered with `initItem` before it
 * can be picked up or used. `toGameOver` and `toClear` meet in `startEnding`, which notes the
 * cards at once and ends the stage then or after a delay counted in `play_loop`. An ending under
 * way already refuses items, while the stage goes on stepping until it has ended.
 */
#include "game/vorlostage/PuzzleStage.h"

#include <stdexcept>
#include <utility>

#include "game/Main.h"
#include "game/lib/Pro.h"
#include "game/my_utils/MyFuncs.h"
#include "runtime/assets/ClipData.h"
#include "runtime/core/Log.h"

namespace vorlo {

PuzzleStage::PuzzleStage(Main& main, GameScene& scene, int number, Endings endings)
    : Clip("VorloStage" + std::to_string(number)),
      main(main),
      pro(*main.pro),
      scene(scene),
      myClickManager(*main.myClickManager),
      soundMaster(*main.soundMaster),
      endings_(std::move(endings)) {
  stop();
}

void PuzzleStage::_start() {
  scene.setItemCtrl();
  start();
}

void PuzzleStage::play_loop() {
  stepAlways();
  // `stepAlways` goes on after the end; everything below, the frame counter included, stops.
  if (hasEnded()) return;
  if (!startFlg && scene.stageStartFlg()) {
    startFlg = true;
    onPlayBegun();
  }
  frameCounter.play_loop();
  step();
}

void PuzzleStage::_remove() { myClickManager.removeEventListenerAll(*this); }

rt::Rect PuzzleStage::getDisplayArea() { return part("display_area").bounds(scene); }

void PuzzleStage::onTap(rt::DisplayObject& part, TouchHandler handler) {
  myClickManager.addEventListenerDown(part, std::move(handler));
  myClickManager.setDownMeido(part, 0);
}

void PuzzleStage::onTapWhile(rt::DisplayObject& part, std::function<bool()> allowed,
                             std::function<void()> handler) {
  onTapUntilEnded(
      part, [this, allowed = std::move(allowed)] { return !isEnding() && allowed(); }, std::move(handler));
}

// Lets taps through even while an ending is counting down, unlike `onTapWhile`.
void PuzzleStage::onTapUntilEnded(rt::DisplayObject& part, std::function<bool()> allowed,
                                  std::function<void()> handler) {
  onTap(part, [this, allowed = std::move(allowed), handler = std::move(handler)] {
    if (!hasEnded() && allowed()) handler();
  });
}

// ---- Items ----

void PuzzleStage::initItem(const std::string& id) {
  const int itemNo = pro.getItemNo(id);
  if (itemNo < 0) throw std::logic_error("the item table has no '" + id + "'");
  itemNos[id] = itemNo;
  itemUseFlgs.flags_[id] = itemGetFlgs.flags_[id] = false;
}

void PuzzleStage::lookUpItem(const std::string& id) {
  initItem(id);
  lookedUp_.insert(id);
}

// Throws for an unknown id, where a map's own operator would add an entry and hide a misspelt
// name.
bool PuzzleStage::ItemFlags::operator[](std::string_view id) const {
  const auto flag = flags_.find(id);
  if (flag == flags_.end())
    throw std::logic_error("no item '" + std::string(id) + "' has been given to the stage");
  return flag->second;
}

bool PuzzleStage::pickUp(const std::string& id, bool silent) {
  if (lookedUp_.contains(id)) throw std::logic_error("'" + id + "' is only looked up, never handed over");
  // The flag is set only once the scene has taken the item, so a refused one does not count as
  // handed over.
  if (!scene.registGetItem(itemNos.at(id), silent)) return false;
  itemGetFlgs.flags_[id] = true;
  return true;
}

bool PuzzleStage::Drop::on(const rt::DisplayObject& zone) const {
  return MyFuncs::hitTestMCPoint(stage, zone, x, y);
}

bool PuzzleStage::useItem(int itemNo, int x, int y) {
  if (hasEnded() || isEnding()) return false;
  // The scene scrolls the stage by its x: with the stage at -300, a drop at 100 lies at 400 within
  // the stage.
  const Drop drop{*this, pro.getItemName(itemNo), static_cast<int>(x - position().x), y};
  // An item that the stage never gave it cannot be used on it.
  const auto flag = itemUseFlgs.flags_.find(drop.item);
  if (flag == itemUseFlgs.flags_.end()) return false;
  // Marked as used before `takeDrop`, so that the hook already sees the flag set. A refusal puts
  // back the earlier value, which stays true if the item had been used before.
  const bool wasUsed = std::exchange(flag->second, true);
  if (!takeDrop(drop)) {
    flag->second = wasUsed;
    return false;
  }
  rt::log(drop.item + " is used");
  return true;
}

// ---- Endings ----

void PuzzleStage::toGameOver(int index, double sec) { startEnding(Ending::GameOver, index, sec); }

void PuzzleStage::toClear(int index, double sec) { startEnding(Ending::Clear, index, sec); }

void PuzzleStage::startEnding(Ending ending, int index, double sec) {
  const auto& cards = ending == Ending::Clear ? endings_.clear : endings_.gameOver;
  if (index < 0 || index >= std::ssize(cards)) {
    return rt::log(data().name + " has no " + (ending == Ending::Clear ? "clear " : "game over ") +
                   std::to_string(index) + " among its endings, and goes on");
  }
  // The first ending wins; a later call neither replaces it nor earns its cards.
  if (isEnding()) return;
  ending_ = ending;
  for (const int card : cards[index]) earnCard(card);

  const auto end = [this] { isToClear() ? clear() : gameover(); };
  if (sec <= 0) {
    end();
  } else {
    // The delay is counted in whole frames, with any fraction cut off.
    frameCounter._start(static_cast<int>(sec * Main::DEFALT_FPS), end);
  }
  if (endings_.lockScrolling) scene.lockStageMove();
}

IFVorloStage::Promises PuzzleStage::promises() const {
  Promises promises{.gameOverCards = endings_.gameOver, .clearCards = endings_.clear};
  for (const auto& [id, itemNo] : itemNos) {
    if (!lookedUp_.contains(id)) promises.items.push_back(id);
  }
  return promises;
}

void PuzzleStage::earnCard(int index) { scene.addStageCollectionNo(index); }

void PuzzleStage::gameover() {
  if (hasEnded()) return;
  // Set before the hooks and the signal, so that a call back into `gameover` or `clear` from one
  // of them returns at once and `ended` is not emitted again.
  gameoverFlg = true;
  beforeGameOver();
  ended.emit(StageEvent::EVENT_GAMEOVER);
  onGameOver();
}

void PuzzleStage::clear() {
  if (hasEnded()) return;
  clearFlg = true;
  beforeClear();
  ended.emit(StageEvent::EVENT_CLEAR);
  onClear();
}

}  // namespace vorlo
