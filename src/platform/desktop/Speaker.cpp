/*
 * Opens the default audio device, whose callback has the mixer fill each buffer, and tells the
 * mixer whether a device drives it. Sleep closes the device and waking opens it again, until a
 * loss or a failed opening ends that for good.
 */
#include "platform/desktop/Speaker.h"

#include <SDL.h>

#include <iostream>
#include <stdexcept>
#include <utility>

#include "runtime/sound/Mixer.h"

namespace platform {
namespace {

constexpr char kNoDevice[] = "no audio device; playing without sound";

void pull(void* mixer, Uint8* bytes, int size) {
  static_cast<rt::Mixer*>(mixer)->mix({reinterpret_cast<std::int16_t*>(bytes), size / sizeof(std::int16_t)});
}

}  // namespace

Speaker::Speaker(rt::Mixer& mixer) : mixer_(mixer) { open(); }

void Speaker::setAwake(bool awake) {
  if (!lost_) awake ? open() : close();
}

void Speaker::open() {
  const SDL_AudioSpec format{.freq = rt::kSampleRate,
                             .format = AUDIO_S16SYS,
                             .channels = 2,
                             .samples = 1024,
                             .callback = pull,
                             .userdata = &mixer_};
  try {
    const MutedStderr muted;
    audio_.emplace(SDL_INIT_AUDIO, kNoDevice);
    device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (device_ == 0) throwSdlError(kNoDevice);
  } catch (const std::runtime_error&) {
    // The try block's `muted` is gone by now, so the line that lost() prints gets out.
    lost();
    return;
  }
  // A device opens paused, so the mixer is told before the first pull.
  mixer_.setDeviceDriven(true);
  SDL_PauseAudioDevice(device_, 0);
}

void Speaker::lost() {
  lost_ = true;
  close();
  std::cerr << "vorlo3: " << kNoDevice << '\n';
}

void Speaker::close() {
  if (device_ != 0) SDL_CloseAudioDevice(std::exchange(device_, 0));
  audio_.reset();
  mixer_.setDeviceDriven(false);
}

}  // namespace platform
