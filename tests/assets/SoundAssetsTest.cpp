/*
 * Measures the rendered sound files: their length, their loudness and how they begin and end. The
 * fixture launches a game and copies the recipes out of its sound master; the tests then load each
 * recipe's file from disk and read its samples whole. Sounds that play once and sounds that loop
 * are held to different limits, so the recipe decides which test judges a file.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "game/lib/SoundMaster.h"
#include "harness/GameSession.h"
#include "runtime/sound/Sound.h"

namespace {

using Samples = std::span<const std::int16_t>;

const std::filesystem::path kFolder = VORLO_DATA_DIR "/sounds";
const std::string kSilence = "DummyBGM";

rt::Sound load(const std::string& name) {
  return rt::Sound::fromWav(std::make_unique<std::ifstream>(kFolder / (name + ".wav"), std::ios::binary));
}

// Rounds down to whole frames before it counts channels, so a slice cannot split a frame: 10 ms is
// 441 frames, or 882 samples in stereo, and 1 ms is 44 frames.
std::size_t samplesIn(double ms, const rt::Sound& sound) {
  return static_cast<std::size_t>(ms * rt::kSampleRate / 1000) * static_cast<std::size_t>(sound.channels());
}

// Needs at least one sample. Negating promotes to int, so a low of -32768 gives 32768 and does not
// wrap.
int peak(Samples samples) {
  const auto [low, high] = std::ranges::minmax(samples);
  return std::max<int>(-low, high);
}

/// The RMS level, in dB below full scale, of each whole window.
std::vector<double> levels(Samples samples, std::size_t window) {
  std::vector<double> result;
  // A remainder shorter than a window is dropped, so a sound shorter than one window gives no
  // levels.
  for (; samples.size() >= window; samples = samples.subspan(window)) {
    // Starting from 1 keeps the logarithm finite in silence: a silent window of 44100 samples
    // comes out near -137 dB.
    double energy = 1;
    for (const double sample : samples.first(window)) energy += sample * sample;
    result.push_back(10 * std::log10(energy / static_cast<double>(window) / (32768.0 * 32768.0)));
  }
  return result;
}

/// The rendered files, judged by how the game's catalogue plays them.
class SoundAssets : public testing::Test {
 protected:
  SoundAssets() {
    game_.launch();
    const vorlo::SoundMaster& sounds = *game_.main().soundMaster;
    for (const auto& [name, sound] : sounds.music()) catalogue.push_back({sound.recipe(), true});
    for (const auto& [name, sound] : sounds.effects()) catalogue.push_back({sound.recipe(), false});
  }

  struct Entry {
    vorlo::MySound::Recipe recipe;
    bool isTune;
  };

  // One looping entry is enough, even if another plays the same file once.
  bool isLooped(const std::string& asset) const {
    return std::ranges::any_of(
        catalogue, [&](const Entry& entry) { return entry.recipe.asset == asset && entry.recipe.loops > 1; });
  }

  std::vector<Entry> catalogue;

 private:
  harness::GameSession game_;
};

TEST_F(SoundAssets, EveryNameHasItsFileAndEveryFileAName) {
  // Sets, since several entries may share one file.
  std::set<std::string> wanted{kSilence}, rendered;
  for (const Entry& entry : catalogue) wanted.insert(entry.recipe.asset);
  for (const auto& file : std::filesystem::directory_iterator(kFolder))
    rendered.insert(file.path().stem().string());
  EXPECT_THAT(rendered, testing::ContainerEq(wanted));
}

TEST_F(SoundAssets, EffectsStartAtOnceMatchInLoudnessAndEndInSilence) {
  for (const auto& [recipe, isTune] : catalogue) {
    if (isLooped(recipe.asset)) continue;
    SCOPED_TRACE(recipe.asset);
    const rt::Sound sound = load(recipe.asset);
    const auto all = sound.read(0, sound.frames());
    const Samples samples = all;
    EXPECT_EQ(sound.channels(), 1);
    // 100 ms is one full window for levels(), without which max() below would have nothing to look
    // at.
    ASSERT_GE(sound.lengthMs(), 100);
    EXPECT_LE(sound.lengthMs(), 5000);

    const int top = peak(samples);
    // Only a boost counts: a peak of 20000 at volume 1.5 reaches 30000 and passes, while a volume
    // below 1 does not excuse a file that clips.
    EXPECT_LT(top * std::max(recipe.volume, 1.0), 32767) << "clips";
    EXPECT_NEAR(std::ranges::max(levels(samples, samplesIn(100, sound))), -20, 5);
    EXPECT_GT(peak(samples.first(samplesIn(10, sound))), top / 20) << "starts late";
    EXPECT_LT(std::abs(samples.front()), 100) << "starts with a click";
    EXPECT_LT(peak(samples.last(samplesIn(1, sound))), 100) << "ends with a click";
  }
}

TEST_F(SoundAssets, LoopsHaveNoGapAndNoClickAtTheSeam) {
  for (const auto& [recipe, isTune] : catalogue) {
    if (recipe.loops == 1) continue;
    SCOPED_TRACE(recipe.asset);
    const rt::Sound sound = load(recipe.asset);
    const auto all = sound.read(0, sound.frames());
    // A lap leaves out what comes before startMs, so its last sample and its first are the two
    // that meet at the seam.
    const Samples lap = Samples(all).subspan(samplesIn(recipe.startMs, sound));
    ASSERT_EQ(sound.channels(), isTune ? 2 : 1);
    EXPECT_GE(sound.lengthMs(), isTune ? 45000 : 500);
    EXPECT_LT(peak(lap), 32767) << "clips";

    const std::vector<double> seconds = levels(lap, samplesIn(1000, sound));
    EXPECT_NEAR(std::ranges::max(seconds), -23, 4);
    EXPECT_GT(std::ranges::min(seconds), -45) << "falls silent";
    EXPECT_GT(peak(lap.last(samplesIn(30, sound))), 300) << "a gap before the seam";
    EXPECT_GT(peak(lap.first(samplesIn(30, sound))), 300) << "a gap after the seam";

    // The jump may be no steeper than the wave that leads up to it.
    const auto channels = static_cast<std::size_t>(sound.channels());
    const Samples approach = lap.last(samplesIn(10, sound));
    int steepest = 0;
    // Samples are interleaved, so the one before in the same channel lies `channels` back.
    for (std::size_t i = channels; i < approach.size(); ++i) {
      steepest = std::max(steepest, std::abs(approach[i] - approach[i - channels]));
    }
    // With a steepest step of 400, a last sample of 1200 may be followed by a first one from 800
    // to 1600.
    for (std::size_t c = 0; c < channels; ++c) EXPECT_LE(std::abs(lap[c] - lap.last(channels)[c]), steepest);
  }
}

TEST_F(SoundAssets, TheStandInForMusicIsSilent) {
  const rt::Sound sound = load(kSilence);
  EXPECT_EQ(peak(sound.read(0, sound.frames())), 0);
}

}  // namespace
