#pragma once

#include <memory>

#include "runtime/sound/Mixer.h"

namespace vorlo {

class Main;

/// The edges of the application's life: fitting the screen, suspending, resuming and leaving.
class MainShori {
 public:
  /// An absence this long leads back to the title, and on Android ends the application.
  static constexpr int LONG_ABSENCE_SEC = 900;

  /// Works out the visible area and readies the audio.
  explicit MainShori(Main& main);

  void _chudan();
  void _active(int limitSec = LONG_ABSENCE_SEC);
  void _exit();

 private:
  void fitScreen();
  void stampTime();
  /// Zero when the application has never been away.
  rt::Millis absenceSec() const;
  void restartAtTitle();
  void resumeInPlace(bool backFromAd);

  void startWatchdog();
  void checkWatchdog();
  void stopWatchdog();

  Main& main_;
  std::shared_ptr<const rt::Sound> dummySound_;
  rt::SoundChannel dummyChannel_;
  rt::SoundChannel chudanChannel_;
  rt::Subscription watchdogTimer_;
  rt::Subscription watchdogFrames_;
};

}  // namespace vorlo
