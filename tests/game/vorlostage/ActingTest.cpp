/*
 * Checks `animate`, `Actor` and `Door` on small clips written out as YAML in each test. `show`
 * builds the clips and returns the main one, and `run` then lets frames pass, so each expectation
 * depends on how many frames went by since the last call.
 */
#include "game/vorlostage/Acting.h"
#include "game/vorlostage/Actor.h"
#include "game/vorlostage/Door.h"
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

TEST_F(Acting, AnActorShowsOnlyTheClipOfItsStateAndAStateWithoutALookIsAMistake) {
  enum State { STAND, WALK, POSED, GONE, FORGOTTEN };
  rt::Clip& stage = show(R"(
walk: {frames: 3, cues: {1: stop, 3: stop}}
runs: {frames: 3}
poses: {states: {up: [], down: []}}
main: {parts: [{name: stand, parts: []}, {name: walk, clip: walk}, {name: runs, clip: runs}, {name: poses, clip: poses}]})");
  int walked = 0;
  const Actor<State> actor{stage,
                           {{STAND, Look::still("stand")},
                            {WALK, Look::animated("walk", [&] { ++walked; })},
                            {POSED, Look::posed("poses", "down")},
                            {GONE, Look::none()}}};
  const auto shown = [&] {
    std::vector<std::string> names;
    // `runs` is left out because no look of this actor names it.
    for (const char* name : {"stand", "walk", "poses"}) {
      if (stage.part(name).visible()) names.emplace_back(name);
    }
    return names;
  };
  actor.show(WALK);
  run(2);
  EXPECT_THAT(shown(), testing::ElementsAre("walk"));
  EXPECT_EQ(walked, 1);
  actor.show(POSED);
  EXPECT_THAT(shown(), testing::ElementsAre("poses"));
  EXPECT_EQ(stage.part("poses").currentLabel(), "down");
  actor.show(GONE);
  EXPECT_THAT(shown(), testing::IsEmpty());
  EXPECT_THROW(actor.show(FORGOTTEN), std::logic_error);
  // The extra parentheses keep the macro from splitting its argument at the commas inside the
  // braces.
  EXPECT_THROW((Actor<State>{stage, {{WALK, Look::animated("runs")}}}), rt::AssetError)
      << "at once, not when it walks";
}

TEST_F(Acting, ADoorTellsOfEachSwingAndRestAndKeepsATapThatComesWhileItSwings) {
  // Opening lasts one frame, 2 to 3. Closing lasts three: from 4 through 5 and 6, then round to 1,
  // where the cue stops it.
  rt::Clip& stage = show(R"(
door: {frames: 6, labels: {FRAME_CLOSED: 1, FRAME_OPENING: 2, FRAME_OPENED: 3, FRAME_CLOSING: 4}, cues: {1: stop}}
main: {parts: [{name: door, clip: door}]})");
  std::vector<Door::Stat> heard;
  Door door{stage.part("door"), [&](Door::Stat stat) { heard.push_back(stat); }};
  const auto frame = [&] { return stage.part("door").currentFrame(); };
  door.toggle();
  door.toggle();
  EXPECT_EQ(door.stat(), Door::OPENING) << "the second tap waits for the swing";
  run(1);
  EXPECT_EQ(door.stat(), Door::CLOSING) << "and turns it back on arrival";
  run(3);
  EXPECT_EQ(door.stat(), Door::CLOSED);
  EXPECT_EQ(frame(), 1);
  EXPECT_THAT(heard, testing::ElementsAre(Door::OPENING, Door::OPENED, Door::CLOSING, Door::CLOSED));

  // A second tap in the same swing takes the first back.
  heard.clear();
  door.toggle();
  door.toggle();
  // The first tap starts the swing, the second is kept and the third cancels it, so the door stays
  // open although three frames pass.
  door.toggle();
  run(3);
  EXPECT_EQ(door.stat(), Door::OPENED);
  EXPECT_EQ(frame(), 3);
  EXPECT_THAT(heard, testing::ElementsAre(Door::OPENING, Door::OPENED));

  // The code's own opening and closing move only from rest, and forget a kept tap.
  EXPECT_FALSE(door.open());
  EXPECT_TRUE(door.close());
  door.toggle();
  // Refused in mid-swing, yet it drops the tap just kept; otherwise the door would open again on
  // reaching frame 1.
  EXPECT_FALSE(door.close());
  run(3);
  EXPECT_EQ(door.stat(), Door::CLOSED);
  EXPECT_EQ(frame(), 1);
}

}  // namespace
}  // namespace vorlo
