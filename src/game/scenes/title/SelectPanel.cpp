/*
 * Runs one page of stage buttons and shows the player's progress on them. The constructor sets up
 * what the title has shown before; newer clears and openings wait for checkDispStageClear and
 * checkDispStageRelease, which save each one as shown so that it plays once. Presses go from the
 * click manager to the scene's _tapStage, and _reload reads the selection back from the
 * StatusManager. The pulse and the spins advance one step per play_loop.
 */
#include "game/scenes/title/SelectPanel.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "game/Main.h"
#include "game/lib/Pro.h"
#include "game/lib/SoundMaster.h"
#include "game/scenes/title/StageButton.h"
#include "game/scenes/title/TitleScene.h"
#include "game/system/MyClickManager.h"
#include "game/system/StatusManager.h"
#include "game/user_interface/Pager.h"

namespace vorlo {
namespace {

constexpr std::array kPulse{1.0, 1.01, 1.02, 1.03, 1.04, 1.05, 1.05, 1.04, 1.03, 1.02, 1.01, 1.0};
/// How far in from a button's top right corner its release effect goes off, as a share of its size.
constexpr double kEffectInset = 0.2;

std::string className(int pageIndex) { return "SelectPanel" + std::to_string(pageIndex); }

}  // namespace

SelectPanel::SelectPanel(Main& main, TitleScene& scene, int pageIndex)
    : Clip(className(pageIndex)), main(main), scene(scene), STAGE_START_NO(pageIndex * kStagesPerPage) {
  setName(className(pageIndex));
  // The last page may be short: with 8 stages, page 1 covers 6 and 7.
  const int end = std::min(STAGE_START_NO + kStagesPerPage, main.pro->STAGE_NUM());
  for (int no = STAGE_START_NO; no < end; ++no) {
    buttonVector.push_back(&part<StageButton>("stage" + std::to_string(no)));
    initButton(*buttonVector.back(), no);
  }
  _reload();
}

void SelectPanel::initButton(StageButton& button, int displayNo) {
  const StatusManager& stm = *main.stm;
  button._init(main, displayNo);
  // A stage that is open but not yet shown as such stays locked and without a listener here;
  // checkDispStageRelease adds it later, so no button gets two.
  if (stm.isStageRelease(displayNo) && stm.isStageReleaseAtTitleScene(displayNo)) {
    listenTo(button);
    button.unlock();
  }
  if (!stm.isStageClear(displayNo)) return;
  if (stm.isStageClearAtTitleScene(displayNo)) button.showStamp();
  if (displayNo == main.pro->STAGE_NUM() - 1) button.showHiscore(stm.hiscore());
}

void SelectPanel::listenTo(StageButton& button) {
  main.myClickManager->addEventListener(button, [this, &button] {
    // On the first page a press is ignored until the spin ends; on later pages it goes through at
    // once.
    const bool waitsForSpin = STAGE_START_NO == 0 && button.isSpinning();
    if (!waitsForSpin) scene._tapStage(button.displayNo());
  });
}

StageButton* SelectPanel::getStageBtn(int displayNo) const {
  // On page 1, stage 8 gives index 2, and stage 5 gives -1 and so null.
  const int index = displayNo - STAGE_START_NO;
  return index >= 0 && index < std::ssize(buttonVector) ? buttonVector[index] : nullptr;
}

void SelectPanel::listPictures(std::vector<rt::PictureUse>& uses, double scale) const {
  listIfNear(std::abs(STAGE_START_NO / kStagesPerPage - scene.shownPage()), uses,
             [&] { Clip::listPictures(uses, scale); });
}

void SelectPanel::_reload() {
  selectBtn = getStageBtn(main.stm->selectStageNo());
  for (StageButton* button : buttonVector) button->setSelected(button == selectBtn);
}

void SelectPanel::play_loop() {
  // The pulse goes first because it sets the whole scale, and a spinning button must end the frame
  // with the x scale from stepSpin.
  pulse();
  for (StageButton* button : buttonVector) {
    if (!button->stepSpin()) continue;
    // stepSpin has set the x scale back to 1 by now, so the box is not that of a squeezed button.
    const rt::Rect box = button->bounds(scene);
    scene.dispReleaseEffect({box.right() - kEffectInset * box.width, box.top() + kEffectInset * box.height});
  }
}

void SelectPanel::pulse() {
  if (!selectBtn) return;
  selectBtn->setScale(kPulse[pulseFrame_]);
  pulseFrame_ = (pulseFrame_ + 1) % static_cast<int>(kPulse.size());
}

bool SelectPanel::checkDispStageClear() {
  bool any = false;
  for (StageButton* button : buttonVector) {
    const int no = button->displayNo();
    if (!main.stm->isStageClear(no) || main.stm->isStageClearAtTitleScene(no)) continue;
    button->playStamp();
    main.stm->saveStageClearAtTitleScene(no);
    any = true;
  }
  return any;
}

void SelectPanel::checkDispStageRelease() {
  bool any = false;
  for (StageButton* button : buttonVector) {
    const int no = button->displayNo();
    if (!main.stm->isStageRelease(no) || main.stm->isStageReleaseAtTitleScene(no)) continue;
    listenTo(*button);
    main.stm->saveStageReleaseAtTitleScene(no);
    button->startSpin();
    any = true;
  }
  if (!any) return;
  main.soundMaster->playSE(SoundMaster::SE_Release);
  _reload();
}

}  // namespace vorlo
