#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/vorlostage/PuzzleStage.h"
#include "game/vorlostage/zombie/Board.h"
#include "game/vorlostage/zombie/Variant.h"

namespace vorlo::zombie {

/// A graveyard stage: plays the board's rules out in pictures. The three stages differ only by their map,
/// which their clip draws, and by their `Variant`.
class ZombieStage : public PuzzleStage {
 protected:
  ZombieStage(Main& main, GameScene& scene, const Variant& variant);

 private:
  /// A piece on its way from one block to the next, or turning on its block.
  struct Motion {
    rt::Clip* piece;
    rt::Point from, to;
    int stepFrames = 0;           ///< 0 for a turn
    std::vector<int> facings;     ///< shown after every 8 frames of a turn
    int length = 0, elapsed = 0;  ///< it ends on frame `length`
  };

  static Endings endingsOf(const Variant& variant);
  void start() override;
  void step() override;
  bool takeDrop(const Drop& drop) override;
  void onGameOver() override { playSE(SoundMaster::SE_ZombiGameOver); }
  void onClear() override { playSE(SoundMaster::SE_ZombiClear); }

  void collectPieces();
  void makeSpares();
  rt::Clip& spare(std::string_view clip);

  rt::Point centre(Block block) const;
  void place(rt::DisplayObject& piece, Block block) { piece.moveTo(centre(block)); }

  void press(int muki);
  void setMoveTap();
  void delAllMoveTap();
  void setUpZombies(const std::vector<Board::Action>& actions, bool silent);
  /// Shows what a phase brought; `dug` when it was the shovel's.
  void show(const Board::Outcome& outcome, bool dug = false);
  void showFalls(const Board::Outcome& outcome, bool dug);
  void hideHero();
  /// Puts the ending's close-up over the board: its "zoom", or in its place "zoom_" and the variant.
  void placeCloseUp(rt::Clip& ending, std::string_view variant = {});
  void dispGameOver(int zombie);
  void dispGameOverHaka(int grave, bool dug);
  void dispGameOverHand(int hand);
  /// The close-up sinks the last zombie down, fast or slow.
  void dispClear(bool lastWasFast);
  void call_endItemEff();
  void sortByY();

  const Variant& variant_;
  std::optional<Board> board_;
  std::vector<Motion> motions_;
  int heroMuki_ = MUKI_DOWN;  ///< the way he last went

  rt::Clip& plane_mc;
  rt::Clip& sh_mc;
  rt::Clip& sh_stop;
  rt::Clip& sh_clear;
  rt::Clip& sh_bad;
  rt::Clip& sh_haka;
  rt::Clip& sh_hand;
  rt::Clip& zombi1_attack_mc;
  rt::Clip& zombi2_attack_mc;
  std::array<rt::Clip*, 4> moveTaps_{};
  rt::Clip* hori_eff = nullptr;

  std::vector<rt::Clip*> zombies_, graves_, stones_, hands_, maracasHands_, pickups_;
  rt::Clip* ending_ = nullptr;    ///< the ending on show, whose close-up lies over the board
  rt::Clip* attacker_ = nullptr;  ///< the zombie that lunges in it
  std::vector<rt::Clip*> hakaume1Effects, hakaume2Effects;
  std::vector<rt::DisplayObject*> objSortYList;
};

}  // namespace vorlo::zombie
