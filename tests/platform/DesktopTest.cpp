#include <gtest/gtest.h>

#include "platform/desktop/FramePacer.h"
#include "platform/desktop/Window.h"

namespace platform {
namespace {

// Wakes every 7 ms, so nearly every frame runs late.
int framesBetween(FramePacer& pacer, int from, int until, double rate) {
  int frames = 0;
  for (int now = from; now < until; now += 7) frames += pacer.takeFrame(now, rate);
  return frames;
}

TEST(FramePacer, HoldsEachRateWithoutDrift) {
  FramePacer pacer;
  EXPECT_EQ(framesBetween(pacer, 0, 100'000, 24), 2400);
  EXPECT_NEAR(framesBetween(pacer, 100'000, 200'000, 30), 3000, 1);
  EXPECT_EQ(framesBetween(pacer, 200'000, 300'000, 0), 0);
  EXPECT_FALSE(pacer.nextDue(0));
  EXPECT_EQ(framesBetween(pacer, 300'000, 301'000, 24), 24);
}

TEST(FramePacer, DoesNotRaceAfterAStall) {
  FramePacer pacer;
  framesBetween(pacer, 0, 1000, 24);
  EXPECT_EQ(framesBetween(pacer, 5000, 6000, 24), 24);
}

TEST(Window, FitsTheDisplayInTheStagesProportions) {
  EXPECT_EQ(Window::sizeFor(2560, 1440), (rt::Point{640, 1120}));
  for (const auto& [width, height] : {std::pair{1920, 1080}, {1366, 768}, {3840, 2160}, {600, 1400}}) {
    const rt::Point size = Window::sizeFor(width, height);
    EXPECT_EQ(size.x * 1120, size.y * 640);
    EXPECT_TRUE(size.x <= width && size.y < height);
    EXPECT_TRUE(size.x == width || size.y > height * 0.9) << height;
  }
}

}  // namespace
}  // namespace platform
