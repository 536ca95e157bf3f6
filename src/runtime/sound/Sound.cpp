/*
 * Opens a WAV stream and fetches samples when asked instead of holding them all. `fromWav` checks
 * format and length and leaves the stream at the first sample, where the constructor notes the
 * position that `read` counts from. Though `read` is const, it moves the one stream, so calls on
 * the same sound must not overlap; the mixer makes them under its mutex.
 */
#include "runtime/sound/Sound.h"

#include <bit>
#include <stdexcept>
#include <string_view>

namespace rt {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are read in place");

constexpr char kCutShort[] = "the sound is cut short";

void readExactly(std::istream& wav, void* into, std::size_t size) {
  if (!wav.read(static_cast<char*>(into), static_cast<std::streamsize>(size))) {
    throw std::runtime_error(kCutShort);
  }
}

/// Moves to the content of that chunk, and gives its size.
std::size_t findChunk(std::istream& wav, std::string_view name) {
  struct {
    char name[4];
    std::uint32_t size;
  } header{};
  // Starts at the first chunk on each call, just past the 12-byte RIFF header, so the order of
  // chunks doesn't matter. Contents are padded to an even length: a size of 5 skips 6 bytes. If
  // the chunk is absent, the read at the end of the file throws.
  for (wav.seekg(12);; wav.seekg(std::streamoff{header.size} + header.size % 2, std::ios::cur)) {
    readExactly(wav, &header, sizeof header);
    if (std::string_view(header.name, 4) == name) return header.size;
  }
}

}  // namespace

Sound::Sound(std::unique_ptr<std::istream> samples, int channels, std::size_t frames)
    : stream_(std::move(samples)), start_(stream_->tellg()), channels_(channels), frames_(frames) {}

Sound Sound::fromWav(std::unique_ptr<std::istream> file) {
  std::istream& wav = *file;
  char magic[4];
  readExactly(wav, magic, sizeof magic);
  if (std::string_view(magic, 4) != "RIFF") throw std::runtime_error("not a WAV file");
  // Filled straight from the file, so the order and widths of these fields must match its 16
  // bytes.
  struct {
    std::uint16_t encoding, channels;
    std::uint32_t sampleRate, bytesPerSecond;
    std::uint16_t bytesPerFrame, bitsPerSample;
  } format{};
  findChunk(wav, "fmt ");
  readExactly(wav, &format, sizeof format);
  if (format.encoding != 1 || format.channels < 1 || format.channels > 2 ||
      format.sampleRate != kSampleRate || format.bitsPerSample != 16) {
    throw std::runtime_error("a sound must be mono or stereo 16-bit PCM at 44100 Hz");
  }
  // Bytes that don't fill a frame are dropped: 10 bytes of stereo make 2 frames.
  const std::size_t size = findChunk(wav, "data"), frames = size / 2 / format.channels;
  if (frames == 0) throw std::runtime_error("the sound is empty");
  const std::streampos start = wav.tellg();
  if (wav.seekg(0, std::ios::end).tellg() - start < static_cast<std::streamoff>(size))
    throw std::runtime_error(kCutShort);
  // The length check went to the end of the file, and the constructor takes its start from the
  // current position.
  wav.seekg(start);
  return {std::move(file), format.channels, frames};
}

std::vector<std::int16_t> Sound::read(std::size_t firstFrame, std::size_t count) const {
  // Begins as zeros, so whatever can't be read is silence.
  std::vector<std::int16_t> samples(count * channels_);
  // A read that failed earlier would otherwise make this seek fail too.
  stream_->clear();
  stream_->seekg(start_ + static_cast<std::streamoff>(firstFrame) * channels_ * 2);
  stream_->read(reinterpret_cast<char*>(samples.data()), std::ssize(samples) * 2);
  return samples;
}

}  // namespace rt
