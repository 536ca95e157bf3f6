#pragma once

#include <memory>
#include <optional>
#include <string>

#include "runtime/sound/Mixer.h"

namespace vorlo {

/// One registered sound. It plays on one channel at a time, and holds its sound only until it is stopped.
class MySound {
 public:
  struct Recipe {
    std::string asset;
    double startMs = 0;  ///< where every pass begins
    int loops = 1;
    double volume = 1;
  };
  static constexpr double MAX_VOLUME = 2.5;

  explicit MySound(Recipe recipe);
  MySound(const MySound&) = delete;
  MySound& operator=(const MySound&) = delete;

  void _play(int fadeInMs = 0);
  void _stop();
  void _stop_fade(int fadeOutMs);
  void _chudan();
  void _rePlay();
  void setMuted(bool muted);
  /// Takes a fade one step on for each 100 ms played. True when a fade-out has run its course.
  [[nodiscard]] bool sound_loop();

  const Recipe& recipe() const { return recipe_; }
  bool isPlaying() const { return static_cast<bool>(channel_); }
  bool isLoaded() const { return sound_ != nullptr; }
  double volume() const { return channel_ ? channel_.volume() : 0; }
  double positionMs() const { return channel_ ? channel_.positionMs() : 0; }

 private:
  struct Fade {
    double from = 0;
    double to = 0;
    int steps = 0;
    bool stopsAtEnd = false;
    int step = 0;

    double volume() const { return steps == 0 ? from : from + (to - from) * step / steps; }
  };

  void startChannel(double fromMs);
  void onPlaybackComplete();

  Recipe recipe_;
  std::shared_ptr<const rt::Sound> sound_;
  rt::SoundChannel channel_;
  std::optional<Fade> fade_;
  std::optional<double> suspendedAtMs_;
  int passesEnded_ = 0;
  int fadeInterval_ = 0;
  bool muted_ = false;
};

}  // namespace vorlo
