#pragma once

#include <memory>
#include <vector>

#include "game/user_interface/PopUpScene.h"
#include "game/vorlostage/IFVorloStage.h"

namespace vorlo {

class Action1Ctrl;
class ClearPop;
class CollectionPop;
class EndFlow;
class GameHeader;
class GameoverPop;
class HintPop;
class HowToPlayPop;
class IFCtrl;
class ItemCtrl;
class ItemDrag;
class ItemGetPop;
class MenuPop;
class ScoreBoard;
class StagePause;
class StageScroller;
class StageTitlePop;
class TapEffects;

/// Plays the selected stage, with the header, the controllers and the popups around it. Time stands still
/// for the stage while any popup is up.
class GameScene : public PopUpScene {
 public:
  using enum StageEvent;

  explicit GameScene(Main& main);
  ~GameScene() override;

  void _start() override;
  void play_loop() override;
  void _remove() override;
  void _delete() override;
  void _taiki() override;
  void _fukki() override;
  void _chudan() override;
  void _active() override;

  void openPopUp(PopUp& popup) override;
  void call_popupOpened(PopUp& popup) override;
  void call_popupClosed(PopUp& popup) override;

  IFVorloStage& stage() const { return *stage_; }
  /// The stage has sent that event.
  bool hasEnded(StageEvent event) const;

  // ---- For the stage ----

  /// The stage's title has gone, or was skipped by a retry.
  bool stageStartFlg() const { return stageStartFlg_; }

  void setItemCtrl();
  void setAction1Ctrl();
  /// Opens the active controller, after changing over to `ctrl` if one is given.
  void setCtrl(IFCtrl* ctrl = nullptr);
  /// Closes the active controller, which stays the active one.
  void delCtrl();
  void closeHeader();

  /// Puts the item in the bar and, unless silent, shows it off. False when the bar is full.
  bool registGetItem(int itemNo, bool silent = false);
  /// Notes the stage's card of that index, to be saved when the stage ends, or at once once it has.
  void addStageCollectionNo(int index);

  /// The lock takes the arrows from the player; `moveStage` works regardless.
  void lockStageMove();
  void unlockStageMove();
  void moveStage(int screenNo);
  int stageMoveNo() const;
  bool isScrolling() const;

  void addScore(int points);
  void setScoreBoard();
  void delScoreBoard();
  int score() const;
  /// The saved high score has been passed in this play.
  bool hiscoreFlg() const;
  /// The high score before this play.
  int preHiscore() const;

  // ---- For the header, the controllers and the popups ----

  void drugItem(int itemNo);
  void ctrl_left() { stage_->ctrl_left(); }
  void ctrl_right() { stage_->ctrl_right(); }

  void openMenuPop();
  void openHintPop();
  void openCollectionPop(const std::vector<int>& cards, int first);
  /// Opens the tutorial unless it has been seen.
  void checkHowToPlay();
  /// The new cards of this play, in the order noted.
  const std::vector<int>& collectionGetNoVector() const;

  /// Counts towards the next interstitial, and retries once that has closed if it is due.
  void showIntersitialOnRetry();
  void _retry();
  void toTitleScene();

  /// The stage's display number and custom number.
  const int stageNo;
  const int stageCustomNo;

 private:
  // Those that add to the display tree stand in its order, back to front.
  std::unique_ptr<TapEffects> tapEffects_;
  GameHeader& header_mc;

 public:
  ItemCtrl& itemCtrl;
  Action1Ctrl& action1Ctrl;

 private:
  void placeAroundVisibleArea();
  void addPopUps();
  void addPublisherPopUps();
  void addStage();
  void stepPlay();
  void onStageEnded(StageEvent event);
  void showClear();
  void showGameover();
  void showBanner();
  bool isLastStage() const;

  std::unique_ptr<ScoreBoard> scoreBoard_;
  std::unique_ptr<ItemDrag> drag_;
  std::unique_ptr<EndFlow> endFlow_;
  std::unique_ptr<StagePause> pause_;
  std::unique_ptr<StageScroller> scroller_;
  std::shared_ptr<IFVorloStage> stage_;
  IFCtrl* activeCtrl_ = nullptr;
  bool stageStartFlg_ = false;

  MenuPop* menuPop_ = nullptr;
  ClearPop* clearPop_ = nullptr;
  GameoverPop* gameoverPop_ = nullptr;
  ItemGetPop* itemGetPop_ = nullptr;
  StageTitlePop* stageTitlePop_ = nullptr;
  HintPop* hintPop_ = nullptr;
  CollectionPop* collectionPop_ = nullptr;
  HowToPlayPop* howToPlayPop_ = nullptr;

  std::vector<rt::Subscription> subscriptions_;
};

}  // namespace vorlo
