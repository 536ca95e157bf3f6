/*
 * Plays a grid puzzle of a hero among zombies: the board decides the rules, and the stage turns
 * its answers into clips, sounds and endings. A press or a drop asks the board to start a phase.
 * step() plays the queued motions, tells the board when they are done and hands the outcome to
 * show(), which brings on the zombies' motions, the hero's next turn or an ending; a dig is ended
 * by its clip's cue instead. The clip lists are numbered like the board's pieces, so the two must
 * stay in step.
 */
#include "game/vorlostage/zombie/ZombieStage.h"

#include <algorithm>

#include "game/my_utils/DepthSort.h"
#include "runtime/assets/ClipData.h"
#include "runtime/display/ClipClass.h"

namespace vorlo::zombie {
namespace {

// Speeds are pixels a frame over a block's width. A turn shows its next facing every TURNFRAME + 1
// = 8 frames.
constexpr int MOVE_SPEED_BASE = 5, MOVE_SPEED_FAST = 10, TURNFRAME = 7;

// The pieces are plain clips; the board keeps their rules.
const auto registered = [] {
  std::vector<rt::ClipClass> classes;
  for (const Kind kind : {Kind::SlowZombie, Kind::FastZombie, Kind::Grave, Kind::Stone, Kind::Hand,
                          Kind::MaracasHand, Kind::Maracas, Kind::Shovel}) {
    classes.push_back(rt::ClipClass::of<rt::Clip>(std::string(className(kind))));
  }
  classes.push_back(rt::ClipClass::of<rt::Clip>("Zombi_Plane"));
  return classes;
}();

// Any direction but up, right and left falls through to the down label.
std::string_view label(int muki) {
  switch (muki) {
    case MUKI_UP: return "FRAME_UP";
    case MUKI_RIGHT: return "FRAME_RIGHT";
    case MUKI_LEFT: return "FRAME_LEFT";
    default: return "FRAME_DOWN";
  }
}

/// The hero standing, facing that way.
std::string_view stillLabel(int muki) {
  switch (muki) {
    case MUKI_UP: return "STILL_UP";
    case MUKI_RIGHT: return "STILL_RIGHT";
    case MUKI_LEFT: return "STILL_LEFT";
    default: return "STILL_DOWN";
  }
}

const char* itemKey(Board::Item item) { return item == Board::Item::Maracas ? "MARAKASU" : "SHABERU"; }

}  // namespace

PuzzleStage::Endings ZombieStage::endingsOf(const Variant& variant) {
  // A card of -1 becomes an empty list, an ending that brings no card; 2 becomes {2}.
  const auto card = [](int index) { return index < 0 ? std::vector<int>{} : std::vector<int>{index}; };
  // The places in gameOver are the numbers given to toGameOver(): 0 seized, 1 grave, 2 hand. A dug
  // grave ends as 1 too, so show() earns its card separately.
  return {.gameOver = {card(variant.seizedCard), card(variant.graveWalkCard), card(variant.handCard), {}},
          .clear = {card(variant.clearCard)}};
}

// The variant is kept by reference and has to outlive the stage, as the constexpr ones do. The
// order of set-up matters: the drawn pieces are collected, the board is read, spares fill the
// lists up to the board's counts, and only then are the markers raised, since the spares join the
// same children.
ZombieStage::ZombieStage(Main& main, GameScene& scene, const Variant& variant)
    : PuzzleStage(main, scene, variant.stage, endingsOf(variant)),
      variant_(variant),
      plane_mc(part("plane_mc")),
      sh_mc(part("sh_mc")),
      sh_stop(part("sh_stop")),
      sh_clear(part("sh_clear")),
      sh_bad(part("sh_bad")),
      sh_haka(part("sh_haka")),
      sh_hand(part("sh_hand")),
      zombi1_attack_mc(part("zombi1_attack_mc")),
      zombi2_attack_mc(part("zombi2_attack_mc")) {
  initItem("MARAKASU");
  initItem("SHABERU");
  for (int i = 0; i < 4; ++i) moveTaps_[i] = &part("moveTap" + std::to_string(i + 1));
  if (variant.shovel) {
    // Stays null without the shovel; takeDrop() turns the shovel away on such a stage before it
    // reaches this clip.
    hori_eff = &part("hori_eff");
    ANSWER_CUE(call_endItemEff);
  }
  collectPieces();
  board_.emplace(readMap(data()), variant);
  makeSpares();

  for (rt::Clip* marker : moveTaps_) {
    marker->hide();
    setChildIndex(*marker, static_cast<int>(children().size()) - 1);
  }
  setChildIndex(sh_stop, static_cast<int>(children().size()) - 1);
  hideParts(*this,
            {"sh_bad", "sh_clear", "sh_stop", "sh_haka", "sh_hand", "zombi1_attack_mc", "zombi2_attack_mc"});
  // The zombies act once before the hero's first turn, silently: the stage has not begun.
  setUpZombies(board_->opening().zombies, true);
}

// ---- Set-up ----

void ZombieStage::collectPieces() {
  // Each list is filled in child order, and its nth clip has to be the board's nth piece of that
  // sort: actions, falls and endings name a piece by number alone, and that number is used as an
  // index unchecked.
  for (const auto& child : children()) {
    rt::Clip* clip = child->asClip();
    if (!clip) continue;
    const std::string& name = clip->data().className;
    const auto is = [&](Kind kind) { return name == className(kind); };
    // Both speeds share one list because the board numbers them together; its `fast` flag tells
    // them apart later.
    if (is(Kind::SlowZombie) || is(Kind::FastZombie)) zombies_.push_back(clip);
    if (is(Kind::Grave)) graves_.push_back(clip);
    if (is(Kind::Stone)) stones_.push_back(clip);
    if (is(Kind::Hand)) hands_.push_back(clip);
    if (is(Kind::MaracasHand)) maracasHands_.push_back(clip);
    if (is(Kind::Maracas) || is(Kind::Shovel)) pickups_.push_back(clip);
  }
}

rt::Clip& ZombieStage::spare(std::string_view clip) {
  const auto made = rt::make<rt::Clip>(clip);
  addChild(made);
  made->hide();
  return *made;
}

void ZombieStage::makeSpares() {
  const Board& board = *board_;
  while (stones_.size() < board.stones().size()) stones_.push_back(&spare("zombie_stone"));
  while (maracasHands_.size() < board.maracasHands().size())
    maracasHands_.push_back(&spare("zombie_hand_maracas"));
  // An effect for every grave that a play can have, dug ones included, by its number.
  const auto dug = std::ranges::count_if(
      board.pickups(), [](const Board::Pickup& pickup) { return pickup.item == Board::Item::Shovel; });
  // Each shovel can add one grave. With 3 graves drawn and 2 shovels there are 5 effects of each
  // speed, so a fall into the second dug grave, number 4, still finds its clip.
  const std::size_t graves = board.graves().size() + dug;
  for (std::size_t i = 0; i < graves; ++i) {
    hakaume1Effects.push_back(&spare("zombie_grave_fill_slow"));
    hakaume2Effects.push_back(&spare("zombie_grave_fill_fast"));
  }
}

void ZombieStage::start() {
  onTap(plane_mc, [] {});
  for (int i = 0; i < 4; ++i) {
    myClickManager.addEventListenerDown(
        *moveTaps_[i], [this](const rt::PointerEvent& event) { press(myClickManager.getKey(event)); });
    // The key is the direction that press() receives: marker 0 carries key 1, and setMoveTap()
    // goes back from direction to marker with muki - 1.
    myClickManager.setKey(*moveTaps_[i], i + 1);
  }
  sh_stop.show();
  sh_mc.hide();
  pose(sh_stop, label(MUKI_DOWN));
  // Graves and the hands without maracas are not sorted by height. Whatever is listed must exist
  // by now, as nothing is added to the list later; that is why the effects and spare stones are
  // made in advance.
  objSortYList = {&sh_mc, &sh_clear, &sh_stop, &sh_haka, &sh_bad, &zombi1_attack_mc, &zombi2_attack_mc};
  for (const auto* list :
       {&zombies_, &hakaume1Effects, &hakaume2Effects, &maracasHands_, &stones_, &pickups_}) {
    objSortYList.insert(objSortYList.end(), list->begin(), list->end());
  }
  sortByY();
  // If the board already waits for the hero, no motion is going to end and lead to show(), which
  // otherwise puts the markers up.
  if (board_->phase() == Board::Phase::Select) setMoveTap();
}

void ZombieStage::sortByY() {
  DepthSort::sortY(objSortYList, *this);
  // The up marker lies under the hero's head.
  const int hero = childIndex(sh_mc);
  // Taking the marker out from below the hero shifts him down by one, hence the two cases. Marker
  // at 3 and hero at 7: it goes to 6, right under him. Marker at 9 and hero at 7: it takes 7 and
  // pushes him to 8.
  setChildIndex(*moveTaps_[0], childIndex(*moveTaps_[0]) < hero ? hero - 1 : hero);
  // An ending's close-up stands over the whole board; the lunging zombie keeps its depth against the hero.
  if (ending_ == nullptr) return;
  rt::Clip* first = ending_;
  rt::Clip* second = attacker_;
  // Whichever lies lower is raised first, so the two reach the front in the order they already
  // had.
  if (attacker_ != nullptr && childIndex(*attacker_) < childIndex(*ending_)) std::swap(first, second);
  first->bringToFront();
  if (second != nullptr) second->bringToFront();
}

// Block {2, 0} gives a point two and a half block widths right of the origin of plane_mc and half
// a block height below it.
rt::Point ZombieStage::centre(Block block) const {
  return {plane_mc.x() + block.x * BLOCK_WIDTH + BLOCK_WIDTH / 2,
          plane_mc.y() + block.y * BLOCK_HEIGHT + BLOCK_HEIGHT / 2};
}

// ---- Each frame ----

void ZombieStage::step() {
  sortByY();
  const Board::Phase phase = board_->phase();
  // During a dig, a wait or an ending nothing advances and the board is not told that a phase is
  // over.
  if (motions_.empty() || (phase != Board::Phase::HeroMove && phase != Board::Phase::ZombieMove)) return;
  bool moving = false;
  for (Motion& motion : motions_) {
    // A fast zombie is done before a slow one; its finished motion waits here until the longest
    // has run out.
    if (motion.elapsed >= motion.length) continue;
    ++motion.elapsed;
    if (motion.stepFrames > 0) {
      // The piece arrives one frame before its motion ends. With length 11, frame 5 gives 0.5 and
      // frame 10 gives 1; frame 11 would give 1.1 and is held at 1.
      const double t = std::min(1.0, static_cast<double>(motion.elapsed) / (motion.length - 1));
      motion.piece->moveTo(motion.from +
                           rt::Point{(motion.to.x - motion.from.x) * t, (motion.to.y - motion.from.y) * t});
    } else if (motion.elapsed % (TURNFRAME + 1) == 0) {
      // Frame 8 shows facing 0 and frame 16 facing 1. The last multiple of 8 is past the end of
      // the list, hence the check.
      const std::size_t turn = motion.elapsed / (TURNFRAME + 1) - 1;
      if (turn < motion.facings.size()) motion.piece->gotoAndStop(label(motion.facings[turn]));
    }
    moving = moving || motion.elapsed < motion.length;
  }
  if (moving) return;
  // Has to come before show(), which queues the next phase's motions in the same list.
  motions_.clear();
  if (phase != Board::Phase::HeroMove) return show(board_->endZombies());
  // He stops walking on arrival, and waits so for his next turn.
  pose(sh_mc, stillLabel(heroMuki_));
  show(board_->endMove());
}

// ---- The hero's turn ----

void ZombieStage::setMoveTap() {
  for (int muki = MUKI_UP; muki <= MUKI_LEFT; ++muki) {
    rt::Clip& marker = *moveTaps_[muki - 1];
    marker.hide();
    if (!board_->canMove(muki)) continue;
    place(marker, board_->hero().next(muki));
    marker.show();
  }
}

void ZombieStage::delAllMoveTap() {
  for (rt::Clip* marker : moveTaps_) marker->hide();
}

void ZombieStage::press(int muki) {
  if (isEnding() || hasEnded()) return;
  // Read before startMove(), after which the board already has the hero on his new block while his
  // clip has yet to walk there.
  const Block from = board_->hero();
  if (!board_->startMove(muki)) return;
  delAllMoveTap();
  sh_stop.hide();
  sh_mc.show();
  heroMuki_ = muki;
  pose(sh_mc, label(muki));
  playSE(SoundMaster::SE_ZombiMove);
  // The width sets the frame count for steps up and down as well, so a step takes equally long in
  // every direction.
  const int frames = BLOCK_WIDTH / MOVE_SPEED_BASE;
  motions_.push_back({.piece = &sh_mc,
                      .from = centre(from),
                      .to = centre(board_->hero()),
                      .stepFrames = frames,
                      .length = frames + 1});
}

// ---- The zombies' phase ----

void ZombieStage::setUpZombies(const std::vector<Board::Action>& actions, bool silent) {
  for (const Board::Action& action : actions) {
    rt::Clip& zombie = *zombies_[action.zombie];
    const bool fast = board_->zombies()[action.zombie].fast;
    if (action.what == Board::Action::Step) {
      zombie.gotoAndStop(label(action.mukiTo));
      const int frames = BLOCK_WIDTH / (fast ? MOVE_SPEED_FAST : MOVE_SPEED_BASE);
      motions_.push_back({.piece = &zombie,
                          .from = centre(action.from),
                          .to = centre(action.to),
                          .stepFrames = frames,
                          .length = frames + 1});
      if (!silent) playSE(fast ? SoundMaster::SE_ZombiMoveFast : SoundMaster::SE_ZombiMove);
      continue;
    }
    // A quarter turn at a time, clockwise through the side when it turns right round.
    Motion turn{.piece = &zombie};
    for (int facing = action.mukiFrom; facing != action.mukiTo;) {
      // From up to down is two quarters, so the first pass goes to right and the second to down,
      // giving {right, down}. A turn to the side is reached in one pass.
      facing = action.mukiTo == turned(facing, 2) ? turned(facing, 1) : action.mukiTo;
      turn.facings.push_back(facing);
    }
    // One more wait than there are facings, so the last is seen for 8 frames: two facings take 24
    // frames. With mukiFrom equal to mukiTo there are none, and the zombie just pauses for 8.
    turn.length = (TURNFRAME + 1) * (static_cast<int>(turn.facings.size()) + 1);
    motions_.push_back(turn);
  }
}

void ZombieStage::show(const Board::Outcome& outcome, bool dug) {
  // A pickup and the falls come before the zombies' next steps, the one that seizes him included.
  if (outcome.picked >= 0) {
    pickups_[outcome.picked]->hide();
    // A pickup that does not go to the bar only vanishes from the board.
    if (outcome.toBar) (void)pickUp(itemKey(board_->pickups()[outcome.picked].item));
  }
  showFalls(outcome, dug);
  switch (outcome.ending) {
    case Board::Ending::Seized: return dispGameOver(outcome.by);
    case Board::Ending::Grave:
      dispGameOverHaka(outcome.by, dug);
      if (dug) {
        earnCard(variant_.graveDugCard);
      } else {
        // After a dig this sound has already been played, by takeDrop() when the shovel went in.
        playSE(SoundMaster::SE_ZombiDigging);
      }
      return;
    case Board::Ending::Hand: return dispGameOverHand(outcome.by);
    case Board::Ending::Clear:
      // The last fall in the list chooses the close-up; the check for an empty list keeps back()
      // valid.
      return dispClear(!outcome.falls.empty() && board_->zombies()[outcome.falls.back().zombie].fast);
    default: break;
  }
  setUpZombies(outcome.zombies, false);
  // The board can be back at the hero's turn at once, with no zombie motion to wait for.
  if (board_->phase() == Board::Phase::Select) setMoveTap();
}

void ZombieStage::showFalls(const Board::Outcome& outcome, bool dug) {
  if (outcome.falls.empty()) return;
  for (const Board::Fall& fall : outcome.falls) {
    zombies_[fall.zombie]->hide();
    graves_[fall.grave]->hide();
    const bool fast = board_->zombies()[fall.zombie].fast;
    // Chosen by the zombie's speed, then by the grave's number, so several falls in one outcome
    // each have their own clip.
    rt::Clip& effect = *(fast ? hakaume2Effects : hakaume1Effects)[fall.grave];
    effect.moveTo(graves_[fall.grave]->position());
    animate(effect);
    rt::Clip& stone = *stones_[fall.stone];
    stone.moveTo(graves_[fall.grave]->position());
    animate(stone);
  }
  if (!dug) playSE(SoundMaster::SE_ZombiDigging);
  playSE(SoundMaster::SE_ZombiDead);
  if (outcome.ending == Board::Ending::Clear && !dug && variant_.clearSoundWhenFall)
    playSE(SoundMaster::SE_ZombiClear);
}

// ---- Items ----

bool ZombieStage::takeDrop(const Drop& drop) {
  // False refuses the drop. Items work only while the board waits for the hero, never in the
  // middle of a motion or another dig.
  if (board_->phase() != Board::Phase::Select) return false;
  if (drop.of("MARAKASU")) {
    for (int n = 0; n < static_cast<int>(hands_.size()); ++n) {
      if (!board_->hands()[n].active || !drop.on(*hands_[n])) continue;
      if (!board_->giveMaracas(n)) return false;
      hands_[n]->hide();
      // The hand with maracas has a number of its own, so it is found by the block it shares with
      // the hand just hidden.
      const Block at = board_->hands()[n].at;
      for (int m = 0; m < static_cast<int>(maracasHands_.size()); ++m) {
        if (board_->maracasHands()[m].active && board_->maracasHands()[m].at == at) {
          // It shakes for good, a loop of its own.
          place(*maracasHands_[m], at);
          maracasHands_[m]->show();
          maracasHands_[m]->gotoAndPlay(1);
        }
      }
      if (variant_.maracasSound) playSE(SoundMaster::SE_ZombiMarakasu);
      if (variant_.maracasCard >= 0) earnCard(variant_.maracasCard);
      return true;
    }
    return false;
  }
  if (!drop.of("SHABERU") || !variant_.shovel) return false;
  const int px = static_cast<int>(drop.x - plane_mc.x()), py = static_cast<int>(drop.y - plane_mc.y());
  const Block at{getXRetsuNo(px), getYGyouNo(py)};
  // startDig() changes the board, so the test for a drop left of or above the board stands before
  // it.
  if (px < 0 || py < 0 || !board_->startDig(at)) return false;
  place(*hori_eff, at);
  animate(*hori_eff);
  // show() puts the markers back when the dig has ended, unless it brought an ending or set
  // zombies moving.
  delAllMoveTap();
  playSE(SoundMaster::SE_ZombiDigging);
  return true;
}

void ZombieStage::call_endItemEff() {
  // The dig's clip calls on every pass of its frame; only a dig under way ends.
  if (board_->phase() != Board::Phase::Dig) return;
  const Board::Outcome outcome = board_->endDig();
  const auto grave = rt::make<rt::Clip>("zombie_grave");
  // Just above the ground, so that the pieces standing on the board are drawn over the new hole.
  addChildAt(grave, childIndex(plane_mc) + 1);
  place(*grave, board_->graves().back().at);
  // endDig() has put the grave last in the board's list, so it goes last here too. This must
  // precede show(), whose falls or ending may already name it.
  graves_.push_back(grave.get());
  show(outcome, true);
}

// ---- Endings ----

void ZombieStage::hideHero() {
  sh_mc.hide();
  sh_stop.hide();
  delAllMoveTap();
}

void ZombieStage::placeCloseUp(rt::Clip& ending, std::string_view variant) {
  // A variant stands in for the plain close-up: the fast zombie's, or the fall through a dug grave.
  auto& closeUp = ending.part<rt::Clip>(variant.empty() ? "zoom" : "zoom_" + std::string(variant));
  if (!variant.empty()) {
    ending.part("zoom").hide();
    closeUp.show();
  }
  // Over the half of the board away from the hero, so both read at once; clear of the header and the item
  // bar.
  const bool heroHigh = ending.y() < plane_mc.y() + BLOCK_HEIGHT * Y_GYOU_NUM / 2.0;
  // The target is in stage coordinates and is converted through the ending's own position and
  // scale, so callers place and mirror the ending first. A hero in the upper half gets the
  // close-up at 810, one in the lower half at 290.
  closeUp.moveTo(ending.globalToLocal({320, heroHigh ? 810.0 : 290.0}));
  closeUp.gotoAndPlay(1);
  // From here on sortByY() keeps this clip in front on each frame.
  ending_ = &ending;
}

void ZombieStage::dispGameOver(int n) {
  const Board::Zombie& zombie = board_->zombies()[n];
  zombies_[n]->hide();
  // One that has only stepped has never had a turn; it lunges the way it faces.
  const int facing = zombie.turnMuki != MUKI_NONE ? zombie.turnMuki : zombie.muki;
  rt::Clip& attack = zombie.fast ? zombi2_attack_mc : zombi1_attack_mc;
  const rt::Point at = centre(board_->hero());
  // One pixel decides the depth sort against the hero's ending: a zombie facing down stands behind
  // him, one facing up in front.
  attack.moveTo({at.x, at.y + (facing == MUKI_DOWN ? -1 : facing == MUKI_UP ? 1 : 0)});
  pose(attack, label(facing));
  sh_bad.moveTo(at);
  sh_bad.setScaleX(facing == MUKI_DOWN || facing == MUKI_LEFT ? 1 : -1);
  // The close-up shows the zombie that has him.
  placeCloseUp(sh_bad, zombie.fast ? "fast" : "");
  attacker_ = &attack;
  animate(sh_bad);
  hideHero();
  // Applies the new depths at once rather than at the next step().
  sortByY();
  playSE(SoundMaster::SE_ZombiAttack);
  toGameOver(0, 1.5);
}

void ZombieStage::dispGameOverHaka(int grave, bool dug) {
  graves_[grave]->hide();
  sh_haka.moveTo(centre(board_->hero()));
  placeCloseUp(sh_haka, dug ? "dug" : "");
  animate(sh_haka);
  hideHero();
  toGameOver(1, 1.5);
}

void ZombieStage::dispGameOverHand(int hand) {
  hands_[hand]->hide();
  sh_hand.moveTo(centre(board_->hero()));
  // The hero's pose is the direction from his block to the hand's.
  pose(sh_hand, label(getMuki(board_->hero(), board_->hands()[hand].at)));
  placeCloseUp(sh_hand);
  hideHero();
  playSE(SoundMaster::SE_ZombiDigging);
  toGameOver(2, 1.5);
}

void ZombieStage::dispClear(bool lastWasFast) {
  toClear(0, 1.5);
  sh_clear.moveTo(centre(board_->hero()));
  placeCloseUp(sh_clear, lastWasFast ? "fast" : "");
  animate(sh_clear);
  hideHero();
}

}  // namespace vorlo::zombie
