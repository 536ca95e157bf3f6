#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <span>
#include <string>

#include "runtime/sound/Sound.h"

namespace {

using Samples = std::span<const std::int16_t>;

const std::filesystem::path kFolder = VORLO_DATA_DIR "/sounds";
const std::string kSilence = "DummyBGM";

struct Loop {
  int restartMs;
  bool isTune;
};
const std::map<std::string, Loop> kLoops = {
    {"Main1Sound", {30, true}}, {"Main2Sound", {85, true}}, {"CarIdlingSound", {0, false}}};

/// The sounds that the game plays above volume 1.
const std::map<std::string, double> kBoosts = {
    {"StampSound", 2.5}, {"ReleaseSound", 2},        {"ItemSound", 1.5},
    {"KusaSound", 1.5},  {"BowlingThrowSound", 1.5}, {"Metal2Sound", 1.5},
    {"BellSound", 1.5},  {"AutoDoorSound", 1.5},     {"Water8Sound", 1.2}};

rt::Sound load(const std::string& name) {
  std::ifstream file(kFolder / (name + ".wav"), std::ios::binary);
  return rt::Sound::fromWav(file);
}

std::size_t samplesIn(int ms, const rt::Sound& sound) {
  return static_cast<std::size_t>(ms * rt::kSampleRate / 1000 * sound.channels);
}

int peak(Samples samples) {
  const auto [low, high] = std::ranges::minmax(samples);
  return std::max<int>(-low, high);
}

/// The RMS level, in dB below full scale, of each whole window.
std::vector<double> levels(Samples samples, std::size_t window) {
  std::vector<double> result;
  for (; samples.size() >= window; samples = samples.subspan(window)) {
    double energy = 1;
    for (const double sample : samples.first(window)) energy += sample * sample;
    result.push_back(10 * std::log10(energy / static_cast<double>(window) / (32768.0 * 32768.0)));
  }
  return result;
}

TEST(SoundAssets, EffectsStartAtOnceMatchInLoudnessAndEndInSilence) {
  ASSERT_FALSE(std::filesystem::is_empty(kFolder));
  for (const auto& file : std::filesystem::directory_iterator(kFolder)) {
    const std::string name = file.path().stem().string();
    if (name == kSilence || kLoops.contains(name)) continue;
    SCOPED_TRACE(name);
    const rt::Sound sound = load(name);
    const Samples samples = sound.samples;
    EXPECT_EQ(sound.channels, 1);
    ASSERT_GE(sound.lengthMs(), 100);
    EXPECT_LE(sound.lengthMs(), 5000);

    const int top = peak(samples);
    EXPECT_LT(top * (kBoosts.contains(name) ? kBoosts.at(name) : 1), 32767) << "clips";
    EXPECT_NEAR(std::ranges::max(levels(samples, samplesIn(100, sound))), -20, 5);
    EXPECT_GT(peak(samples.first(samplesIn(10, sound))), top / 20) << "starts late";
    EXPECT_LT(std::abs(samples.front()), 100) << "starts with a click";
    EXPECT_LT(peak(samples.last(samplesIn(1, sound))), 100) << "ends with a click";
  }
}

TEST(SoundAssets, LoopsHaveNoGapAndNoClickAtTheSeam) {
  for (const auto& [name, loop] : kLoops) {
    SCOPED_TRACE(name);
    const rt::Sound sound = load(name);
    const Samples lap = Samples(sound.samples).subspan(samplesIn(loop.restartMs, sound));
    ASSERT_EQ(sound.channels, loop.isTune ? 2 : 1);
    EXPECT_GE(sound.lengthMs(), loop.isTune ? 45000 : 500);
    EXPECT_LT(peak(lap), 32767) << "clips";

    const std::vector<double> seconds = levels(lap, samplesIn(1000, sound));
    EXPECT_NEAR(std::ranges::max(seconds), -23, 4);
    EXPECT_GT(std::ranges::min(seconds), -45) << "falls silent";
    EXPECT_GT(peak(lap.last(samplesIn(30, sound))), 300) << "a gap before the seam";
    EXPECT_GT(peak(lap.first(samplesIn(30, sound))), 300) << "a gap after the seam";

    // The jump may be no steeper than the wave that leads up to it.
    const auto channels = static_cast<std::size_t>(sound.channels);
    const Samples approach = lap.last(samplesIn(10, sound));
    int steepest = 0;
    for (std::size_t i = channels; i < approach.size(); ++i) {
      steepest = std::max(steepest, std::abs(approach[i] - approach[i - channels]));
    }
    for (std::size_t c = 0; c < channels; ++c) EXPECT_LE(std::abs(lap[c] - lap.last(channels)[c]), steepest);
  }
}

TEST(SoundAssets, TheStandInForMusicIsSilent) {
  const rt::Sound sound = load(kSilence);
  ASSERT_FALSE(sound.samples.empty());
  EXPECT_EQ(peak(sound.samples), 0);
}

}  // namespace
