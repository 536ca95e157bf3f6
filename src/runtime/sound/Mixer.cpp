/*
 * Plays sounds as voices, each shared between the mixer and the channel that controls it. `mix`
 * adds up the next frames of the voices and limits the sum to 16 bits; `poll` drops the voices
 * that are over and reports their passes. The mutex guards the list of voices. Cursor, volume and
 * `over` are atomic because channels touch them without that lock.
 */
#include "runtime/sound/Mixer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <utility>

namespace rt {
namespace {

std::size_t framesIn(double ms) { return static_cast<std::size_t>(std::max(ms, 0.0) * kSampleRate / 1000); }

/// Leaves ordinary levels alone and rounds off the peaks that gains above 1 would otherwise clip.
std::int16_t limit(float sample) {
  constexpr float kKnee = 26000, kRoom = 32767 - kKnee;
  const float over = std::abs(sample) - kKnee;
  // `tanh` stays within 1, so the result never passes 32767: a sum of 40000 is 14000 over the knee
  // and comes out near 32554.
  return static_cast<std::int16_t>(
      over <= 0 ? sample : std::copysign(kKnee + kRoom * std::tanh(over / kRoom), sample));
}

}  // namespace

struct SoundChannel::Voice {
  Voice(std::shared_ptr<const Sound> played, PlayOptions given)
      : sound(std::move(played)),
        options(std::move(given)),
        cursor(std::min(framesIn(options.fromMs), sound->frames())),
        volume(options.volume) {}

  /// Moves on by that many frames, adding them to `sum` unless it is null.
  void run(std::size_t frames, float* sum) {
    // With 10 frames left, one repeat from the start and 30 frames asked for, this adds 10, counts
    // a pass, jumps back and adds 20 more, without a gap. A repeat point at or beyond the end
    // finishes the play instead, so the loop can't spin on empty passes.
    while (frames > 0 && !over) {
      const std::size_t count = std::min(frames, sound->frames() - cursor);
      if (sum) sum = addTo(sum, count);
      cursor += count;
      frames -= count;
      if (cursor < sound->frames()) break;
      ++passesToReport;
      const std::size_t again = framesIn(options.repeatFromMs);
      if (options.repeats-- > 0 && again < sound->frames()) {
        cursor = again;
      } else {
        over = true;
      }
    }
  }

  float* addTo(float* sum, std::size_t count) const {
    const auto gain = static_cast<float>(volume);
    const int channels = sound->channels();
    const std::vector<std::int16_t> samples = sound->read(cursor, count);
    const std::int16_t* frame = samples.data();
    // The last channel of a mono frame is also its first, so mono goes to both sides.
    for (; count > 0; --count, frame += channels) {
      *sum++ += frame[0] * gain;
      *sum++ += frame[channels - 1] * gain;
    }
    return sum;
  }

  // Members are set up in this order, and the cursor's first value needs both the sound and the
  // options, so those two stay in front.
  const std::shared_ptr<const Sound> sound;
  PlayOptions options;
  std::atomic<std::size_t> cursor;
  std::atomic<double> volume;
  std::atomic<bool> over = false;
  int passesToReport = 0;  ///< under the mixer's mutex
  bool stopped = false;    ///< by its channel, on the main thread
};

SoundChannel& SoundChannel::operator=(SoundChannel&& other) noexcept {
  stop();
  voice_ = std::move(other.voice_);
  return *this;
}

void SoundChannel::stop() {
  // `over` ends the mixing and lets `poll` drop the voice; `stopped` also silences passes not yet
  // reported. A second call finds no voice and does nothing.
  if (const auto voice = std::exchange(voice_, nullptr)) voice->over = voice->stopped = true;
}

double SoundChannel::positionMs() const {
  return voice_ ? static_cast<double>(voice_->cursor) * 1000 / kSampleRate : 0;
}

double SoundChannel::volume() const { return voice_ ? voice_->volume.load() : 0; }

void SoundChannel::setVolume(double volume) {
  if (voice_) voice_->volume = volume;
}

SoundChannel Mixer::play(std::shared_ptr<const Sound> sound, PlayOptions options) {
  const std::scoped_lock lock(mutex_);
  return SoundChannel(
      voices_.emplace_back(std::make_shared<SoundChannel::Voice>(std::move(sound), std::move(options))));
}

void Mixer::mix(std::span<std::int16_t> stereo) {
  const std::scoped_lock lock(mutex_);
  sum_.assign(stereo.size(), 0);
  for (const auto& voice : voices_) voice->run(stereo.size() / 2, sum_.data());
  std::ranges::transform(sum_, stereo.begin(), limit);
}

void Mixer::poll(Millis now) {
  // The time is noted even while a device drives the mixer, so that a later switch to the clock
  // doesn't skip ahead by all of it.
  const auto unheard =
      static_cast<std::size_t>(now * kSampleRate / 1000 - std::exchange(polledAt_, now) * kSampleRate / 1000);
  std::vector<std::shared_ptr<SoundChannel::Voice>> ended;
  {
    const std::scoped_lock lock(mutex_);
    for (const auto& voice : voices_) {
      if (!deviceDriven_) voice->run(unheard, nullptr);
      // One entry for each pass: a short sound that ended three times since the last poll is
      // listed three times. The entries also keep the voice alive after it leaves the list.
      ended.insert(ended.end(), std::exchange(voice->passesToReport, 0), voice);
    }
    std::erase_if(voices_, [](const auto& voice) { return voice->over.load(); });
  }
  // The lock is released by now, since a callback may call `play`, which takes it again. `stopped`
  // is looked at for each entry, so a callback that stops the channel cancels the rest.
  for (const auto& voice : ended) {
    if (!voice->stopped && voice->options.onPassEnded) voice->options.onPassEnded();
  }
}

}  // namespace rt
