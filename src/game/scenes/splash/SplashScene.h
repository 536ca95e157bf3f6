#pragma once

#include "game/system/IFScene.h"
#include "runtime/core/Timers.h"

namespace vorlo {

/// The maker's mark, shown at launch outside the scene controller. After a moment it asks for the title.
class qf_splash : public IFScene {
 public:
  explicit qf_splash(Main& main) : qf_splash(main, "qf_splash", 1500) {}

  void _start() override;
  void play_loop() override {}
  void _remove() override { timer_.cancel(); }

 protected:
  qf_splash(Main& main, std::string_view className, rt::Millis stay)
      : IFScene(main, className), stay_(stay) {}

 private:
  rt::Millis stay_;
  rt::Subscription timer_;
};

/// The same as a scene that can be entered, and that stays longer.
class SplashScene : public qf_splash {
 public:
  explicit SplashScene(Main& main) : qf_splash(main, "SplashScene", 3000) {}
};

}  // namespace vorlo
