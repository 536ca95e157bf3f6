#include <gtest/gtest.h>

#include <map>
#include <mutex>

#include "platform/graphics/CairoRasteriser.h"
#include "platform/screen/SpriteCache.h"

// What the cache paints behind the frames: ready when it shows, painted once, kept as long as it may show.

namespace platform {
namespace {

/// Counts, for each picture, the parts of it that any thread has painted.
class TallyingRasteriser : public rt::Rasteriser {
 public:
  rt::Rect measure(const rt::Svg& drawing) override { return real_.measure(drawing); }
  double advance(std::string_view text, const rt::Font& font) override { return real_.advance(text, font); }
  rt::Image paintPart(const rt::Picture& picture, double scale, const rt::Rect& area) override {
    {
      const std::scoped_lock lock(mutex_);
      ++paints_[&picture];
    }
    return real_.paintPart(picture, scale, area);
  }

  int paints(const rt::PicturePtr& picture) {
    const std::scoped_lock lock(mutex_);
    return paints_[picture.get()];
  }

 private:
  CairoRasteriser real_;
  std::mutex mutex_;
  std::map<const rt::Picture*, int> paints_;
};

class SpriteCacheTest : public testing::Test {
 protected:
  rt::PicturePtr disc(int radius) {
    const std::string body = "<circle r=\"" + std::to_string(radius) + "\" fill=\"#c08040\"/>";
    return std::make_shared<rt::Picture>(
        rt::Svg{R"(<svg xmlns="http://www.w3.org/2000/svg">)" + body + "</svg>"}, rasteriser);
  }
  std::vector<rt::PicturePtr> discs(int count) {
    std::vector<rt::PicturePtr> made;
    for (int radius = 10; radius < 10 + count; ++radius) made.push_back(disc(radius));
    return made;
  }
  static std::vector<rt::PictureUse> mayWait(const std::vector<rt::PicturePtr>& pictures) {
    std::vector<rt::PictureUse> uses;
    for (const rt::PicturePtr& picture : pictures) uses.push_back({.picture = picture, .mayWait = true});
    return uses;
  }
  /// A frame that shows these upright at their own size, as the renderer draws one.
  void show(const std::vector<rt::PicturePtr>& pictures) {
    cache.beginFrame();
    for (const rt::PicturePtr& picture : pictures) cache.sprite(picture, 1, true);
    cache.endFrame();
  }

  TallyingRasteriser rasteriser;
  SpriteCache cache{rasteriser, 1};
};

TEST_F(SpriteCacheTest, WhatMayWaitIsPaintedBehindTheFramesAndReadyWhenItShows) {
  const rt::PicturePtr now = disc(9);
  const std::vector<rt::PicturePtr> later = discs(6);
  std::vector<rt::PictureUse> uses = mayWait(later);
  uses.push_back({now});
  cache.prepare(uses);
  EXPECT_EQ(rasteriser.paints(now), 1) << "what shows as the curtain opens is ready with it";

  cache.awaitAll();
  show(later);
  for (const rt::PicturePtr& picture : later) EXPECT_EQ(rasteriser.paints(picture), 1);
  EXPECT_EQ(cache.size(), later.size() + 1);
}

// A page that slides in before its turn is painted on that frame, and what is painted behind it then is
// dropped.
TEST_F(SpriteCacheTest, WhatShowsBeforeItsTurnIsPaintedOnItsFrameAndKeptOnce) {
  const std::vector<rt::PicturePtr> later = discs(40);
  cache.prepare(mayWait(later));
  show({later.back()});
  EXPECT_GE(rasteriser.paints(later.back()), 1);
  cache.awaitAll();
  show(later);
  EXPECT_EQ(cache.size(), later.size());
}

TEST_F(SpriteCacheTest, ExpectedPicturesStayUnusedUntilTheNextPrepare) {
  const rt::PicturePtr coming = disc(12);
  cache.expect({{coming}});
  cache.awaitAll();
  // Longer than a sharper sprite is kept unused.
  for (int frame = 0; frame < 200; ++frame) show({});
  EXPECT_EQ(cache.size(), 1u);
  show({coming});
  EXPECT_EQ(rasteriser.paints(coming), 1);

  cache.prepare({});
  EXPECT_EQ(cache.size(), 0u);
}

// As a page turns, the pages beside the new one are painted behind the frames and those further away are let
// go, painted, queued or half done, while what the scene expected stays.
TEST_F(SpriteCacheTest, ARelistPaintsWhatIsNewBehindAndLetsGoOfWhatIsNoLongerListed) {
  const std::vector<rt::PicturePtr> far = discs(40), near = {disc(60), disc(61)};
  const rt::PicturePtr expected = disc(70);
  cache.prepare(mayWait(far));
  cache.expect({{expected}});
  show({});
  cache.relist({{near[0]}, {near[1]}});
  cache.awaitAll();
  show({});
  EXPECT_EQ(cache.size(), near.size() + 1);
  show(near);
  for (const rt::PicturePtr& picture : near) EXPECT_EQ(rasteriser.paints(picture), 1);
}

TEST_F(SpriteCacheTest, APrepareGivesUpWhatWasOrderedBeforeIt) {
  const std::vector<rt::PicturePtr> coming = discs(40);
  cache.expect(mayWait(coming));
  cache.prepare({});
  cache.awaitAll();
  show({});
  EXPECT_EQ(cache.size(), 0u);
}

}  // namespace
}  // namespace platform
