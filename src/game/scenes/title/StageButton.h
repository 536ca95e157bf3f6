#pragma once

#include "runtime/display/Clip.h"

namespace vorlo {

class Main;

/// One stage on a page of the stage select: its picture, number, name, padlock and clear stamp.
class StageButton : public rt::Clip {
 public:
  explicit StageButton(const rt::ClipData& data) : Clip(data) {}

  /// Shows the stage at that display position, locked and unstamped.
  void _init(Main& main, int displayNo);
  int displayNo() const { return displayNo_; }

  void unlock();
  void showStamp() { part("clear_mc").show(); }
  void playStamp() { part("clear_mc").gotoAndPlay(2); }
  /// For the final stage only.
  void showHiscore(int score);
  void setSelected(bool selected);

  void startSpin();
  bool isSpinning() const { return buttonKaitenFlg; }
  /// One frame of the spin, if it spins. True on the frame that ends it.
  bool stepSpin();

 private:
  void setStageTitle(std::string title);

  // Looked up once: the selection changes them on every button at each tap.
  rt::DisplayObject& stageTitle_ = part<rt::DisplayObject>("stageTitle_mc");
  rt::DisplayObject& waku_ = part<rt::DisplayObject>("waku_mc");
  int displayNo_ = 0;
  bool buttonKaitenFlg = false;
  int buttonKaitenCnt = 0;
};

}  // namespace vorlo
