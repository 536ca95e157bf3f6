#include "runtime/sound/Sound.h"

#include <bit>
#include <cstring>
#include <stdexcept>

namespace rt {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are read in place");

template <class Number>
Number numberAt(std::string_view bytes, std::size_t offset) {
  if (offset + sizeof(Number) > bytes.size()) throw std::runtime_error("the sound is cut short");
  Number value;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

std::string_view chunk(std::string_view wav, std::string_view name) {
  for (std::size_t at = 12;;) {
    const std::size_t size = numberAt<std::uint32_t>(wav, at + 4);
    if (wav.substr(at, 4) == name) return wav.substr(at + 8, size);
    at += 8 + size + size % 2;
  }
}

}  // namespace

Sound Sound::fromWav(std::string_view bytes) {
  if (!bytes.starts_with("RIFF")) throw std::runtime_error("not a WAV file");
  const std::string_view format = chunk(bytes, "fmt "), data = chunk(bytes, "data");
  Sound sound{numberAt<std::uint16_t>(format, 2)};
  if (numberAt<std::uint16_t>(format, 0) != 1 || sound.channels < 1 || sound.channels > 2 ||
      numberAt<std::uint32_t>(format, 4) != kSampleRate || numberAt<std::uint16_t>(format, 14) != 16) {
    throw std::runtime_error("a sound must be mono or stereo 16-bit PCM at 44100 Hz");
  }
  sound.samples.resize(data.size() / 2);
  if (sound.frames() == 0) throw std::runtime_error("the sound is empty");
  std::memcpy(sound.samples.data(), data.data(), sound.samples.size() * 2);
  return sound;
}

}  // namespace rt
