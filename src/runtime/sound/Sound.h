#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <vector>

namespace rt {

inline constexpr int kSampleRate = 44100;

/// 16-bit samples at `kSampleRate`, interleaved when there are two channels. They stay in their file and are
/// read as they are played, so a tune costs no memory and starting one no time.
class Sound {
 public:
  /// The samples begin where the stream stands.
  Sound(std::unique_ptr<std::istream> samples, int channels, std::size_t frames);
  /// Throws std::runtime_error for anything but PCM in that format.
  static Sound fromWav(std::unique_ptr<std::istream> file);

  int channels() const { return channels_; }
  std::size_t frames() const { return frames_; }
  double lengthMs() const { return static_cast<double>(frames_) * 1000 / kSampleRate; }
  /// What can no longer be read is silent. For one thread at a time.
  std::vector<std::int16_t> read(std::size_t firstFrame, std::size_t count) const;

 private:
  std::unique_ptr<std::istream> stream_;
  std::streamoff start_;
  int channels_;
  std::size_t frames_;
};

}  // namespace rt
