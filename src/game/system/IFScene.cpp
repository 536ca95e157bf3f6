/*
 * Hooks a scene's step to the runtime's frame signal, at most once however often it is started.
 */
#include "game/system/IFScene.h"

#include "runtime/Runtime.h"

namespace vorlo {

IFScene::IFScene(Main& main, std::string_view className)
    : Clip(className), main(main), className_(className) {}

void IFScene::startLoop() {
  if (!loop_) loop_ = rt::Runtime::current().enterFrame.listen([this] { play_loop(); });
}

}  // namespace vorlo
