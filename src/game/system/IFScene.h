#pragma once

#include <string>
#include <string_view>

#include "runtime/display/Clip.h"

namespace vorlo {

class Main;

/// One screen of the game. The scene controller makes it behind the closed curtain, as `TheScene(main)`.
class IFScene : public rt::Clip {
 public:
  /// The curtain starts to open on it for the first time.
  virtual void _start() = 0;
  /// Its own step, once a frame between `startLoop` and `stopLoop`.
  virtual void play_loop() = 0;
  /// It is being left for good, and the curtain starts to close.
  virtual void _remove() = 0;
  /// The curtain has closed, and it is about to be dropped.
  virtual void _delete() {}
  /// Another scene is pushed over it.
  virtual void _taiki() {}
  /// The curtain starts to open on it again after `_taiki`.
  virtual void _fukki() {}
  /// The application is suspended.
  virtual void _chudan() {}
  /// The application resumes.
  virtual void _active() {}

  const std::string& className() const { return className_; }

  Main& main;

 protected:
  /// Shows the library clip called `className`.
  IFScene(Main& main, std::string_view className);

  void startLoop();
  void stopLoop() { loop_.cancel(); }

 private:
  std::string className_;
  rt::Subscription loop_;
};

}  // namespace vorlo
