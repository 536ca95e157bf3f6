#pragma once

#include <string>
#include <vector>

#include "game/user_interface/Pager.h"
#include "game/user_interface/PopUpScene.h"

namespace vorlo {

class AnkeEndPop;
class DouyinActivePop;
class LoopBackground;
class ReleaseEffect;
class SelectPanel;
class TitleHeader;

/// The logo with its countdown, and then the stage select.
class TitleScene : public PopUpScene {
 public:
  explicit TitleScene(Main& main);

  void _start() override;
  void play_loop() override;
  void _remove() override;
  void _taiki() override;
  void _fukki() override;
  void _chudan() override { stopAd(); }
  void _active() override { startAd(); }

  /// Selects that stage, or enters it when it is selected already.
  void _tapStage(int displayNo);
  void dispReleaseEffect(rt::Point at);
  /// New stamps or openings are being shown, and the player's choices must wait.
  bool isShowingProgress() const { return clearDispFlg || releaseDispFlg; }
  void toDataScene();
  void openDouyinActivePop();
  void openFollowMePop() { openPopUp(*followMePop); }
  /// The page of the selected stage, which the select opens on.
  int openingPage() const;
  /// The page that the select shows, or will open on.
  int shownPage() const;

 private:
  enum Mode { MODE_TITLE, MODE_SELECT };
  enum SelectStat {
    SELECT_STAT_DISP_INIT,
    SELECT_STAT_DISP_CLEAR,
    SELECT_STAT_DISP_RELEASE,
    SELECT_STAT_SELECT
  };

  void initTamsel();
  void fitBackground();
  void addMessengerButton(const char* name, PopUp& popup);
  void desCount();
  void autoGoInGame();
  void enterSelectMode();
  void stepSelect();
  void turnPage(Pager::Muki muki);
  void _reload();
  void showFollowUs();
  void toGameStage(int displayNo);
  SelectPanel& currentPanel() const { return *panelArr[pager_.pageIndex()]; }
  /// -1 when no page holds that stage.
  int getPanelIndex(int displayNo) const;
  void openAnkeEndPop(const std::string& text);
  void startAd();
  void stopAd();

  Clip& mask_mc = part("mask_mc");
  LoopBackground& haikei;
  TitleHeader& titleHeader;
  Pager pager_;
  std::vector<SelectPanel*> panelArr;
  std::vector<ReleaseEffect*> releaseEffectVector;
  DouyinActivePop* douyinActivePop = nullptr;
  PopUp* lineAtPop = nullptr;
  PopUp* lineStampPop = nullptr;
  AnkeEndPop* ankeEndPop = nullptr;
  PopUp* followMePop = nullptr;

  Mode mode = MODE_TITLE;
  SelectStat selectStat = SELECT_STAT_DISP_INIT;
  int timer_count = 3;
  rt::Subscription countdown_;
  int clearDispCnt = 0;
  bool clearDispFlg = false;
  bool releaseDispFlg = false;
};

}  // namespace vorlo
