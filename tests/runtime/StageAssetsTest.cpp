#include <gmock/gmock.h>

#include "runtime/Studio.h"
#include "runtime/assets/ClipData.h"

namespace rt {
namespace {

using StageAssets = Studio;

// The second stage dresses its puppet from the first stage's rig, which no clip of the first stage holds.
const std::map<std::string, std::string> kTwoStages = {
    {"stages/01-one/pieces.svg", svg(R"(<g id="stick"><rect x="-1" width="2" height="20"/></g>)")},
    {"stages/01-one/stick.rig.yaml", R"(
figure:
  bones: {arm: {at: [10, 0]}, forearm: {on: arm, at: [0, 20]}}
  stacks: {all: [arm: stick, forearm: stick]}
  views: {front: {layers: [all]}}
  poses: {down: {}, out: {arm: [-90, 0]}}
  cycles: {swing: {frames: 4, keys: {1: down, 3: out}}})"},
    {"stages/01-one/clips.yaml", "one: {parts: [{draw: stick}]}"},
    {"stages/02-two/clips.yaml", "two: {parts: [{puppet: 01-one/figure, pose: swing}]}"},
};

// Players go through every stage in one sitting: what a stage read must go with the last clip made from it.
TEST_F(StageAssets, LastAsLongAsTheirClipsOnceTheSceneIsBuilt) {
  open(kTwoStages);
  const std::weak_ptr<const Picture> stick = library->drawing("01-one/stick");
  Clip& one = runtime->root().add<Clip>("one");
  runtime->prepare();
  EXPECT_FALSE(stick.expired()) << "its clip is on the screen";
  EXPECT_EQ(&library->clip("one"), &one.data()) << "and it is not read again";

  Clip& two = runtime->root().add<Clip>("two");
  one.removeFromParent();
  run();
  runtime->prepare();
  DrawList list;
  run(3);
  runtime->record(list);
  EXPECT_FALSE(list.empty()) << "the puppet is dressed from the rig it leans on";
  EXPECT_FALSE(stick.expired());

  two.removeFromParent();
  run();
  EXPECT_TRUE(stick.expired()) << "both stages are left";
  runtime->root().add<Clip>("one");
  runtime->prepare();
  runtime->record(list);
  EXPECT_EQ(list.size(), 1u) << "a stage visited again is read again";
}

// The records book takes a picture of a card from every stage, and needs none of their files after.
TEST_F(StageAssets, ReadAsideLastOnlyAsLongAsWhatIsMadeOfThem) {
  open({{"stages/01-one/pieces.svg", svg(R"(<g id="stick"><rect x="-1" width="2" height="20"/></g>)")},
        {"stages/02-two/pieces.svg", svg(R"(<g id="ball"><circle r="5"/></g>)")}});
  const std::weak_ptr<const Picture> stick = library->drawing("01-one/stick");
  std::weak_ptr<const Picture> ball;
  {
    const Library::Aside aside(*library);
    ball = library->drawing("02-two/ball");
    EXPECT_FALSE(ball.expired());
    EXPECT_EQ(library->drawing("01-one/stick"), stick.lock());
  }
  EXPECT_TRUE(ball.expired());
  EXPECT_FALSE(stick.expired()) << "read for the scene being built, before";
  library->release();
  EXPECT_TRUE(stick.expired());
}

// Each entry is parsed from its own lines, but reads as it would in the whole file.
TEST_F(StageAssets, AnEntryReadsAsInItsWholeFile) {
  open({{"stages/01-one/clips.yaml", R"(
short: {frames: &long 4}
borrows: {frames: *long}
# A comment.
broken:
  frames: many
)"}});
  EXPECT_EQ(library->clip("borrows").frames, 4) << "with an anchor from another entry";
  EXPECT_THAT([&] { library->clip("broken"); },
              testing::ThrowsMessage<AssetError>(testing::StartsWith("assets/stages/01-one/clips.yaml:6: ")));
}

}  // namespace
}  // namespace rt
