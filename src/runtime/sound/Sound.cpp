#include "runtime/sound/Sound.h"

#include <bit>
#include <istream>
#include <stdexcept>
#include <string_view>

namespace rt {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are read in place");

void read(std::istream& wav, void* into, std::size_t size) {
  if (!wav.read(static_cast<char*>(into), static_cast<std::streamsize>(size))) {
    throw std::runtime_error("the sound is cut short");
  }
}

/// Moves to the content of that chunk, and gives its size.
std::size_t findChunk(std::istream& wav, std::string_view name) {
  struct {
    char name[4];
    std::uint32_t size;
  } header{};
  for (wav.seekg(12);; wav.seekg(std::streamoff{header.size} + header.size % 2, std::ios::cur)) {
    read(wav, &header, sizeof header);
    if (std::string_view(header.name, 4) == name) return header.size;
  }
}

}  // namespace

Sound Sound::fromWav(std::istream& wav) {
  char magic[4];
  read(wav, magic, sizeof magic);
  if (std::string_view(magic, 4) != "RIFF") throw std::runtime_error("not a WAV file");
  struct {
    std::uint16_t encoding, channels;
    std::uint32_t sampleRate, bytesPerSecond;
    std::uint16_t bytesPerFrame, bitsPerSample;
  } format{};
  findChunk(wav, "fmt ");
  read(wav, &format, sizeof format);
  if (format.encoding != 1 || format.channels < 1 || format.channels > 2 ||
      format.sampleRate != kSampleRate || format.bitsPerSample != 16) {
    throw std::runtime_error("a sound must be mono or stereo 16-bit PCM at 44100 Hz");
  }
  Sound sound{format.channels};
  sound.samples.resize(findChunk(wav, "data") / 2);
  if (sound.frames() == 0) throw std::runtime_error("the sound is empty");
  read(wav, sound.samples.data(), sound.samples.size() * 2);
  return sound;
}

}  // namespace rt
