/*
 * Shows the stage's hints as a chain: a released slot shows its text, and the next slot then
 * offers its button. What is released is read from the status manager at every reload, so the
 * popup keeps no copy of it. A paid unlock records the release and then asks the scene for the
 * hint popup again.
 */
#include "game/scenes/play/HintPop.h"

#include <algorithm>

#include "game/Main.h"
#include "game/lib/Pro.h"
#include "game/lib/SoundMaster.h"
#include "game/scenes/play/GameScene.h"
#include "game/system/MyClickManager.h"
#include "game/system/StatusManager.h"
#include "runtime/display/TextField.h"

namespace vorlo {

HintPop::HintPop(Main& main, GameScene& scene) : HintOfferPop(main, scene, "HintPop"), game_(scene) {}

void HintPop::_init() {
  HintOfferPop::_init();
  const std::vector<std::string>* hints = main.pro->getStageHintArray(game_.stageNo);
  hintNum = hints ? std::min(static_cast<int>(hints->size()), Pro::HINT_NUM_MAX) : 0;
  for (int i = 0; i < hintNum; ++i) {
    panel(i).textField("title_text").setText(Pro::HINT_NAME[i]);
    panel(i).textField("hint_text").setText((*hints)[i]);
    main.myClickManager->addEventListener(button(i), [this, i] { _hint_btn(i); });
  }
}

void HintPop::_reload() {
  HintOfferPop::_reload();
  for (int i = 0; i < Pro::HINT_NUM_MAX; ++i) {
    // With hintNum 3 and only hint 0 released, panel 0 and button 1 show, while slot 2 stays blank
    // because hint 1 is locked.
    const bool offered = i < hintNum && (i == 0 || isReleased(i - 1));
    panel(i).setVisible(offered && isReleased(i));
    button(i).setVisible(offered && !isReleased(i));
  }
}

void HintPop::_hint_btn(int hintNo) {
  if (isReleased(hintNo)) return;  // a second tap that was already on its way
  main.soundMaster->playSE(SoundMaster::SE_Click);
  unlockByTipOrVideo([this, hintNo] {
    main.stm->releaseStageHint(game_.stageNo, hintNo);
    game_.openHintPop();
  });
}

bool HintPop::isReleased(int hintNo) const { return main.stm->isStageHintReleased(game_.stageNo, hintNo); }

}  // namespace vorlo
