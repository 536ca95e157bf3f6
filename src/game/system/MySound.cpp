/*
 * Plays one sound on one channel, with fades, muting and suspension. Starting loads the sound if
 * needed, and stopping releases it and clears the fade and the remembered position. Fades advance
 * only when the owner calls sound_loop, which tells it when a fade-out has finished but leaves the
 * stopping to it.
 */
#include "game/system/MySound.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "runtime/Runtime.h"
#include "runtime/assets/Library.h"

namespace vorlo {
namespace {

constexpr int kFadeStepMs = 100;

}  // namespace

MySound::MySound(Recipe recipe) : recipe_(std::move(recipe)) {
  // Volume is capped at 2.5, and a loop count of 0 or less becomes one pass.
  recipe_.volume = std::min(recipe_.volume, MAX_VOLUME);
  recipe_.loops = std::max(recipe_.loops, 1);
}

void MySound::_play(int fadeInMs) {
  if (!muted_) {
    fadeInterval_ = 0;
    // The fade climbs from 0 to the recipe's volume; 1000 ms make 10 steps.
    if (fadeInMs > 0) fade_ = Fade{.to = recipe_.volume, .steps = fadeInMs / kFadeStepMs};
  }
  startChannel(recipe_.startMs);
}

void MySound::startChannel(double fromMs) {
  rt::Runtime& runtime = rt::Runtime::current();
  if (!sound_) sound_ = runtime.library().sound(recipe_.asset);
  const double audible = fade_ ? fade_->volume() : recipe_.volume;
  channel_ = runtime.mixer().play(sound_, {.fromMs = fromMs,
                                           .volume = muted_ ? 0 : audible,
                                           .repeats = std::max(recipe_.loops - passesEnded_ - 1, 0),
                                           .repeatFromMs = recipe_.startMs,
                                           .onPassEnded = [this] { onPlaybackComplete(); }});
}

void MySound::onPlaybackComplete() {
  if (++passesEnded_ >= recipe_.loops) channel_.stop();
}

void MySound::_stop() {
  channel_.stop();
  sound_.reset();
  fade_.reset();
  suspendedAtMs_.reset();
  passesEnded_ = 0;
}

void MySound::_stop_fade(int fadeOutMs) {
  // With nothing playing there is nothing to fade, so the sound is released at once.
  if (!channel_) return _stop();
  fade_ = Fade{.from = channel_.volume(), .steps = fadeOutMs / kFadeStepMs, .stopsAtEnd = true};
}

void MySound::_chudan() {
  if (!channel_) return;
  const double position = std::trunc(channel_.positionMs());
  // _stop clears both the fade and the remembered position, so the fade is copied first and both
  // are set after it.
  const std::optional<Fade> fade = fade_;
  _stop();
  suspendedAtMs_ = position;
  fade_ = fade;
}

void MySound::_rePlay() {
  // Taking the position out means that a second call, or a sound that was not suspended, starts
  // nothing.
  if (const auto position = std::exchange(suspendedAtMs_, std::nullopt)) startChannel(*position);
}

void MySound::setMuted(bool muted) {
  muted_ = muted;
  if (channel_) channel_.setVolume(muted ? 0 : recipe_.volume);
}

bool MySound::sound_loop() {
  if (!channel_ || !fade_ || muted_) return false;
  // Positions above 200 and up to 300 ms all give 3, so several frames within one stretch move the
  // fade only once.
  const int interval = static_cast<int>(std::ceil(channel_.positionMs() / kFadeStepMs));
  if (std::exchange(fadeInterval_, interval) == interval) return false;

  // From 1 to 0 in 5 steps, the first gives 0.8 and the fourth 0.2; the fifth leaves this branch
  // and sets the target exactly.
  if (++fade_->step < fade_->steps) {
    channel_.setVolume(fade_->volume());
    return false;
  }
  channel_.setVolume(fade_->to);
  return std::exchange(fade_, std::nullopt)->stopsAtEnd;
}

}  // namespace vorlo
