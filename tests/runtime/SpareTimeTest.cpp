#include <gmock/gmock.h>

#include "runtime/Studio.h"

namespace rt {
namespace {

using SpareTime = Studio;

// Listing every picture of the tree costs a frame of the records book more than its budget.
TEST_F(SpareTime, AReListWaitsForItAndComesAfterAFrameWithNone) {
  show("main: {frames: 2, parts: []}");
  int relists = 0;
  const Subscription counting = runtime->picturesRelisted.listen([&](const auto&) { ++relists; });
  bool otherWork = false;
  const Subscription working = runtime->spareTime.listen([&](bool& used) { used = used || otherWork; });

  runtime->relist();
  runtime->relist();
  run();
  EXPECT_EQ(relists, 0);
  EXPECT_TRUE(runtime->useSpareTime());
  EXPECT_EQ(relists, 1) << "once for both";
  EXPECT_FALSE(runtime->useSpareTime()) << "nothing else to do";
  otherWork = true;
  EXPECT_TRUE(runtime->useSpareTime());

  runtime->relist();
  run(2);
  EXPECT_EQ(relists, 2) << "the second frame had waited long enough";
  runtime->relist();
  runtime->prepare();
  run(2);
  EXPECT_EQ(relists, 2) << "a prepare lists everything";
}

}  // namespace
}  // namespace rt
