/*
 * Walks a stage's tree of clips, stops those playing and remembers them through handles, so that
 * release restarts no clip that was already still.
 */
#include "game/scenes/play/StagePause.h"

#include "runtime/display/Clip.h"

namespace vorlo {

void StagePause::hold(const rt::Clip& stage) {
  if (!held_) stopInside(stage);
  held_ = true;
}

void StagePause::release() {
  for (const auto& clip : stopped_) {
    // A clip that has gone in the meantime is passed over.
    if (clip) clip->play();
  }
  stopped_.clear();
  held_ = false;
}

void StagePause::stopInside(const rt::Clip& clip) {
  for (const auto& child : clip.children()) {
    rt::Clip* inner = child->asClip();
    if (!inner) continue;
    stopInside(*inner);
    if (inner->isPlaying()) {
      inner->stop();
      stopped_.emplace_back(inner);
    }
  }
}

}  // namespace vorlo
