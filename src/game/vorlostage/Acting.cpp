#include "game/vorlostage/Acting.h"

#include "runtime/assets/AssetError.h"
#include "runtime/assets/ClipData.h"

namespace vorlo {

void requireRest(const rt::Clip& clip) {
  if (!clip.restsOnFrameOne()) {
    throw rt::AssetError(clip.data().where, "'" + clip.name() +
                                                "' is started by its stage, so it rests on its frame 1 "
                                                "until then: give it the cue {1: stop}");
  }
}

void animate(rt::Clip& clip, Then then) {
  requireRest(clip);
  // Before the jump, for a clip whose frame 2 is its last.
  clip.onEnd(std::move(then));
  clip.show();
  clip.gotoAndPlay(2);
}

}  // namespace vorlo
