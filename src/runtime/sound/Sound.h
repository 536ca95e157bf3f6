#pragma once

#include <cstdint>
#include <iosfwd>
#include <vector>

namespace rt {

inline constexpr int kSampleRate = 44100;

/// A decoded sound: 16-bit samples at `kSampleRate`, interleaved when there are two channels.
struct Sound {
  int channels = 1;
  std::vector<std::int16_t> samples;

  /// Throws std::runtime_error for anything but PCM in that format.
  static Sound fromWav(std::istream& wav);

  std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
  double lengthMs() const { return static_cast<double>(frames()) * 1000 / kSampleRate; }
};

}  // namespace rt
