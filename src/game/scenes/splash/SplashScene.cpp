/*
 * Starts a timer that removes the splash and requests the title, held so that _remove can cancel
 * it.
 */
#include "game/scenes/splash/SplashScene.h"

#include "game/Main.h"
#include "game/system/SceneController.h"
#include "runtime/Runtime.h"

namespace vorlo {

void qf_splash::_start() {
  timer_ = rt::Runtime::current().timers().after(stay_, [this] {
    removeFromParent();
    main.sceneController->toScene(SceneClass::TitleScene);
  });
}

}  // namespace vorlo
