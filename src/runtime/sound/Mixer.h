#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "runtime/core/Timers.h"
#include "runtime/sound/Sound.h"

namespace rt {

class Mixer;

struct PlayOptions {
  double fromMs = 0;
  double volume = 1;  ///< a gain; above 1 amplifies
  /// Passes after the first. The mixer joins them itself, since a restart between frames would leave a gap.
  int repeats = 0;
  double repeatFromMs = 0;
  /// Called between frames, once for every pass that has ended.
  std::function<void()> onPassEnded = {};
};

/// One play of a sound. Dropping it stops the play; an empty one is silent.
class [[nodiscard]] SoundChannel {
 public:
  SoundChannel() = default;
  SoundChannel(SoundChannel&&) = default;
  SoundChannel& operator=(SoundChannel&& other) noexcept;
  ~SoundChannel() { stop(); }

  explicit operator bool() const { return voice_ != nullptr; }
  void stop();
  /// Within the sound, not since the play began.
  double positionMs() const;
  double volume() const;
  void setVolume(double volume);

 private:
  friend class Mixer;
  struct Voice;
  explicit SoundChannel(std::shared_ptr<Voice> voice) : voice_(std::move(voice)) {}

  std::shared_ptr<Voice> voice_;
};

/// Sums the playing channels. Only `mix` may be called from another thread.
class Mixer {
 public:
  SoundChannel play(std::shared_ptr<const Sound> sound, PlayOptions options = {});

  /// Says that an audio device pulls `mix`. Until one does, plays move on with the clock, unheard.
  void setDeviceDriven(bool driven) { deviceDriven_ = driven; }
  /// Fills `stereo` with the next left and right samples.
  void mix(std::span<std::int16_t> stereo);
  /// Reports the passes that have ended.
  void poll(Millis now);

 private:
  std::mutex mutex_;
  std::vector<std::shared_ptr<SoundChannel::Voice>> voices_;
  std::vector<float> sum_;
  bool deviceDriven_ = false;
  Millis polledAt_ = 0;
};

}  // namespace rt
