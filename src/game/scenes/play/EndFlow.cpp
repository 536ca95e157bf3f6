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
