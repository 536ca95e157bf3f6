#include "game/scenes/play/EndFlow.h"

#include <algorithm>

#include "game/Main.h"
#include "game/lib/Pro.h"
#include "game/system/StatusManager.h"

namespace vorlo {

void EndFlow::noteCard(int index) {
  const int cardNo = main_.pro->getCollectionNo(main_.pro->transrateStageCustomNo(stageNo_), index);
  if (cardNo < 0 || main_.stm->isCollectionRelesed(cardNo)) return;
  if (std::ranges::count(newCards_, cardNo) == 0) newCards_.push_back(cardNo);
  // Once the ending has saved the others, a late card is saved at once, or the result would list a card
  // that the save never gets.
  if (!framesLeft_.empty()) main_.stm->saveCollection(cardNo);
}

void EndFlow::begin(StageEvent ending) {
  framesLeft_[ending] = DISP_CNT_MAX;
  if (ending == StageEvent::EVENT_CLEAR) main_.stm->saveStageClearData(stageNo_);
  for (const int cardNo : newCards_) main_.stm->saveCollection(cardNo);
}

bool EndFlow::countDown(StageEvent ending) {
  const auto left = framesLeft_.find(ending);
  if (left == framesLeft_.end() || left->second < 0) return false;
  return --left->second < 0;
}

}  // namespace vorlo
