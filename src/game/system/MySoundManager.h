#pragma once

#include <map>
#include <string>
#include <string_view>

#include "game/system/MySound.h"

namespace vorlo {

class Main;

/// Plays sounds by name: one piece of music at a time, and each effect on a channel of its own.
/// While the application is suspended it refuses everything but `chudanBGM` and `chudanSEAll`.
class MySoundManager {
 public:
  using Registry = std::map<std::string, MySound, std::less<>>;

  explicit MySoundManager(const Main& main);

  /// The first registration of a name stays. Nothing is loaded until it is played.
  void addBGM(std::string_view name, MySound::Recipe recipe);
  void addSE(std::string_view name, MySound::Recipe recipe);

  /// The current music is left alone, even while it fades out.
  void playBGM(std::string_view name) { playFadeBGM(name, 0); }
  void playFadeBGM(std::string_view name, int fadeMs = 1000);
  void stopBGM();
  void stopFadeBGM(int fadeMs = 1000);
  void chudanBGM();
  void rePlayBGM();
  void volOffBGM() { mute(music_, true); }
  void volOnBGM() { mute(music_, false); }

  /// Cuts off that effect's previous play.
  void playSE(std::string_view name);
  void stopSE(std::string_view name);
  void stopSEAll();
  void chudanSEAll();
  void rePlaySEAll();
  void volOffSE() { mute(effects_, true); }
  void volOnSE() { mute(effects_, false); }

  /// Lets go of everything that is not playing.
  void no_play_del_all();

  /// Empty when there is no current music.
  const std::string& nowBGM() const { return nowBGM_; }
  const Registry& music() const { return music_; }
  const Registry& effects() const { return effects_; }
  /// Null for a name that is not registered.
  const MySound* findBGM(std::string_view name) const;
  const MySound* findSE(std::string_view name) const;

  rt::Signal<std::string_view> effectPlayed;

 private:
  bool refuses(std::string_view logLine) const;
  MySound* currentMusic();
  MySound* effect(std::string_view name);
  void mute(Registry& sounds, bool muted);
  void stepFade();

  const Main& main_;
  Registry music_;
  Registry effects_;
  std::string nowBGM_;
  rt::Subscription frames_;
};

}  // namespace vorlo
