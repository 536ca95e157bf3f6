#include "game/vorlostage/Acting.h"
#include "runtime/Studio.h"
#include "runtime/assets/AssetError.h"

namespace vorlo {
namespace {

using Acting = rt::Studio;

TEST_F(Acting, AnAnimationMustRestOnItsFrameOneAndSaysWhenItHasEnded) {
  rt::Clip& stage = show(R"(
rests: {frames: 3, cues: {1: [stop, hide], 3: stop}}
runs: {frames: 3}
main: {parts: [{name: rests, clip: rests}, {name: runs, clip: runs}]})");
  int ends = 0;
  animate(stage.part("rests"), [&] { ++ends; });
  EXPECT_TRUE(stage.part("rests").visible());
  run(2);
  EXPECT_EQ(ends, 1);
  EXPECT_THAT(
      [&] { animate(stage.part("runs")); },
      testing::ThrowsMessage<rt::AssetError>(testing::StartsWith("assets/test/clips.yaml:3: 'runs'")));
}

}  // namespace
}  // namespace vorlo
