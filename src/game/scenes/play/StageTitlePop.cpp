/*
 * Shows the stage's icon, name and number, stays open for a fixed count of frames, then closes
 * itself and hands on to the scene's how-to-play check.
 */
#include "game/scenes/play/StageTitlePop.h"

#include "game/Main.h"
#include "game/extensions/UMeng.h"
#include "game/lib/BitmapDataMaster.h"
#include "game/lib/Pro.h"
#include "game/scenes/play/GameScene.h"
#include "runtime/display/TextField.h"

namespace vorlo {

StageTitlePop::StageTitlePop(Main& main, GameScene& scene)
    : PopUp(main, scene, "StageTitlePop", 0.5, 0.5, FADE_TYPE_CLOSE), game_(scene) {}

void StageTitlePop::_open() {
  PopUp::_open();
  dispCnt = 0;
  gotoAndPlay(2);

  // Stages count from 0 in the code, so stage 0 is shown and reported as 1.
  const std::string number = std::to_string(game_.stageNo + 1);
  part("title_mc.icon").add<rt::Bitmap>(main.bitmapDataMaster->getStageIcon(game_.stageNo)).center();
  textField("title_mc.title_logo._text").setText(main.pro->getStageName(game_.stageNo));
  textField("title_mc.stageNo_logo._text").setText("第" + number + "关");
  UMeng::eventWithLabel("levelbegin", number);
}

void StageTitlePop::play_loop() {
  PopUp::play_loop();
  // Counting starts once the popup is fully open. The count then runs past the limit, so the close
  // is asked for once per opening.
  if (isOpened() && dispCnt++ == DISP_CNT_MAX) scene.closePopUp(*this);
}

void StageTitlePop::call_closed() {
  PopUp::call_closed();
  game_.checkHowToPlay();
}

}  // namespace vorlo
