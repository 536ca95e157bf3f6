/*
 * Checks how clips written in YAML move through their frames: which cues run and in what order,
 * what becomes of children, and how keys, puppets and held props are placed. Most tests show a
 * clip, step it with whole frames or jumps, and then compare the sounds cued, the frame reached or
 * a position. Reading the sounds also empties their list, so each check sees only what happened
 * since the one before. The last part covers the audits, which report mistakes in the files with
 * their place instead of waiting for a frame to run into them.
 */
#include <cmath>

#include "runtime/Studio.h"
#include "runtime/assets/Audit.h"

namespace rt {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Timeline = Studio;

/// Answers `call back` with whatever the test wants.
struct Owner : Clip {
  using Clip::answer;
  using Clip::answerQuestion;

  // Cues look for an answer by name, so this one is registered in the constructor, before the test
  // can run a frame. Tests set `onCall` later, and until then a call is only noted.
  explicit Owner(std::string_view name) : Clip(name) {
    answer("back", [this] {
      calls.push_back(field);
      if (onCall) onCall();
    });
  }

  // Its value is copied into `calls` at each call, which shows whether the members had been
  // initialised when the cue ran.
  std::string field = "ready";
  std::vector<std::string> calls;
  std::function<void()> onCall;
};

TEST_F(Timeline, PlaysHiddenOrNotWrapsAndRunsNoCueTwiceAtRest) {
  Clip& clip = show(R"(
main:
  cues: {1: sound single}
  parts: [{name: loop, hidden: true, frames: 3, cues: {1: sound one, 3: sound three}, parts: []}])");
  // The child's first cue comes before its parent's, and being hidden silences neither.
  EXPECT_THAT(sounds(), ElementsAre("one", "single"));
  run(3);
  // Three frames on from 1 are 2, 3 and 1 again, so the wrap runs the first cue anew. The parent
  // has a single frame and does not repeat its own.
  EXPECT_THAT(sounds(), ElementsAre("three", "one"));
  clip.part("loop").stop();
  run(5);
  EXPECT_THAT(sounds(), IsEmpty());
}

TEST_F(Timeline, AJumpRunsOnlyItsTargetsCuesAndTheirStopOrJumpWins) {
  Clip& clip = show(R"(
main:
  frames: 9
  labels: {LOOP: 6}
  cues: {1: stop, 2: sound two, 4: [sound four, stop], 5: [sound five, stop 5], 8: play LOOP, 9: sound last})");
  clip.gotoAndPlay(4);
  clip.gotoAndPlay(4);
  // A jump to the frame the clip is already on still runs that frame's cues, and the frames jumped
  // over stay silent. The cue's stop also overrides the request to play.
  EXPECT_THAT(sounds(), ElementsAre("four", "four"));
  EXPECT_FALSE(clip.isPlaying());

  clip.gotoAndStop(5);
  EXPECT_THAT(sounds(), ElementsAre("five")) << "a cue that jumps to its own frame must not run again";

  clip.gotoAndStop(8);
  // The cue on 8 overrides the requested stop and sends the clip on to frame 6, from where it
  // plays.
  EXPECT_TRUE(clip.isPlaying());
  EXPECT_EQ(clip.currentFrame(), 6);
  run();
  // Now on frame 7, which has no label of its own: the label of an earlier frame holds until
  // another follows.
  EXPECT_EQ(clip.currentLabel(), "LOOP");

  // A number past the end lands on the last frame, whereas an unknown label throws.
  clip.gotoAndStop(99);
  EXPECT_THAT(sounds(), ElementsAre("last"));
  EXPECT_THROW(clip.gotoAndPlay("LOPO"), AssetError);
}

TEST_F(Timeline, EachStateHasItsOwnChildWhichStartsAtOnceAndAfresh) {
  Clip& clip = show(R"(
inner: {frames: 9, cues: {1: sound born}}
main:
  states: {A: [{clip: inner, name: _in}], B: [{clip: inner, name: _in}]})");
  run(3);
  const Handle<Clip> first = &clip.part("_in");
  clip.gotoAndStop("A");
  // Jumping to the state it is already in keeps the child, which has reached frame 4 after three
  // frames.
  EXPECT_EQ(clip.part("_in").currentFrame(), 4);
  sounds();

  // The child of the other state is a new object despite the same name. It starts on frame 1 with
  // its cue run during the jump, while the old one lives on until the frame ends.
  clip.gotoAndStop("B");
  EXPECT_THAT(sounds(), ElementsAre("born"));
  EXPECT_EQ(clip.part("_in").currentFrame(), 1);
  EXPECT_TRUE(first) << "objects die after the frame";
  run();
  EXPECT_FALSE(first);
}

TEST_F(Timeline, AChildThatSpansFramesKeepsWhatCodeGaveIt) {
  Clip& clip = show(R"(
main:
  frames: 5
  parts:
    - {name: a, area: [0, 0, 9, 9], keys: {5: {at: [40, 80]}}}
    - {name: b, area: [0, 0, 9, 9]}
    - {name: gone, area: [0, 0, 9, 9]})");
  Clip& a = clip.part("a");
  a.setX(7);
  a.hide();
  a.bringToFront();
  clip.part("gone").removeFromParent();
  // Seven frames from 1 wrap past 5 and end on 3, so the children live through a restart of the
  // timeline.
  run(7);
  EXPECT_EQ(clip.find("a"), &a);
  // Only x was set by code, so y still follows its keys: halfway from 1 to 5, it is half of 80.
  // The wrap also brings back neither the old stacking order nor the removed part.
  EXPECT_EQ(a.position(), (Point{7, 40}));
  EXPECT_FALSE(a.visible());
  EXPECT_EQ(clip.childIndex(a), 1);
  EXPECT_EQ(clip.find("gone"), nullptr);
}

TEST_F(Timeline, FirstFramesCallTheirOwnerOnceItsFieldsExist) {
  // The cue sits two unnamed clips deep, so the call has to climb to the nearest clip that answers
  // it.
  auto& owner = show<Owner>("main: {parts: [{parts: [{parts: [], cues: {1: call back}}]}]}");
  EXPECT_THAT(owner.calls, ElementsAre("ready"));
}

TEST_F(Timeline, ACallbackMayRemoveItsCallerOrStartAnotherWithoutAFrameSkipped) {
  auto& owner = show<Owner>(R"(
main:
  parts:
    - {name: caller, frames: 3, cues: {2: [call back, sound after]}, parts: [{frames: 3, cues: {2: sound child}, parts: []}]}
    - {name: next, frames: 9, parts: []})");
  owner.onCall = [&] {
    owner.part("caller").removeFromParent();
    owner.part("next").gotoAndPlay(5);
  };
  run();
  // The rest of the caller's cue list still runs after it is removed, but its child is no longer
  // advanced and stays silent.
  EXPECT_THAT(sounds(), ElementsAre("after"));
  // This clip comes later in the same advance, and must not be moved on to 6 right after its jump
  // to 5.
  EXPECT_EQ(owner.part("next").currentFrame(), 5);
}

TEST_F(Timeline, ClipsThatRestedOrMovedStillAdvanceParentsFirstBackToFront) {
  auto& owner = show<Owner>(R"(
ticker: {frames: 2, cues: {1: sound t, 2: sound t}}
main:
  parts:
    - {name: a, frames: 2, cues: {1: sound a, 2: sound a}, parts: []}
    - {name: box, parts: [{name: b, frames: 2, cues: {1: sound b, 2: sound b}, parts: []}]}
    - {name: c, frames: 2, cues: {1: [sound c, call back], 2: [sound c, call back]}, parts: []}
    - {name: empty, parts: []})");
  Clip& a = owner.part("a");
  Clip& box = owner.part("box");
  Clip& c = owner.part("c");
  sounds();
  run();
  EXPECT_THAT(sounds(), ElementsAre("a", "b", "c"));

  box.part("b").stop();
  c.stop();
  run(2);
  EXPECT_THAT(sounds(), ElementsAre("a", "a"));
  c.play();
  // Resting branches are passed over in an advance, so playing a clip deep inside one has to wake
  // its ancestors too.
  box.part("b").play();  // from deep inside a branch at rest
  run();
  EXPECT_THAT(sounds(), ElementsAre("a", "b", "c"));

  a.bringToFront();
  run();
  EXPECT_THAT(sounds(), ElementsAre("b", "c", "a"));
  // Moving into the box behind its other child puts this clip ahead of b again, as a parent's
  // children go from back to front.
  box.addChildAt(a.shared_from_this(), 0);
  run();
  EXPECT_THAT(sounds(), ElementsAre("a", "b", "c"));

  // A clip added during an advance, to a branch at rest, begins with the next.
  owner.onCall = [&] { owner.part("empty").add<Clip>("ticker"); };
  run();
  // The one t is the first frame's cue, run when the clip was added. Had the same advance gone on
  // to reach the new clip, there would be a second.
  EXPECT_THAT(sounds(), ElementsAre("a", "b", "c", "t"));
  owner.onCall = {};
  run();
  EXPECT_THAT(sounds(), ElementsAre("a", "b", "c", "t"));
}

TEST_F(Timeline, KeysTweenEachPropertyOnItsOwn) {
  Clip& clip = show(R"(
main:
  frames: 21
  parts:
    - group:
        - name: ball
          area: [0, 0, 9, 9]
          keys: {5: {flip: true}, 11-16: {x: 100, arc: 40}, 21: {x: 0, alpha: 0, ease: in}})");
  const struct {
    int frame;
    double x, y, scaleX, alpha;
  } cases[] = {
      {4, 30, -33.6, 1, 0.9775}, {6, 50, -40, -1, 0.9375}, {16, 100, 0, -1, 0.4375}, {21, 0, 0, -1, 0}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.frame);
    clip.gotoAndStop(expected.frame);
    const Clip& ball = clip.part("ball");
    EXPECT_NEAR(ball.x(), expected.x, 1e-9);
    EXPECT_NEAR(ball.y(), expected.y, 1e-9);
    EXPECT_EQ(ball.scaleX(), expected.scaleX);
    EXPECT_NEAR(ball.alpha(), expected.alpha, 1e-9);
  }
}

TEST_F(Timeline, AKeySwapsTheDrawingOfAPartThatHoldsStill) {
  Clip& clip = show("main: {frames: 4, parts: [{name: sign, draw: narrow, keys: {3: {draw: wide}}}]}",
                    {{"test/signs.svg", svg(R"(<g id="narrow"><rect width="2" height="2"/></g>
<g id="wide"><rect width="6" height="2"/></g>)")}});
  // The widths belong to frames 1 to 4 and then to 1 again, where the first drawing must be back.
  for (const double width : {2, 2, 6, 6, 2}) {
    EXPECT_EQ(clip.part("sign").width(), width) << "frame " << clip.currentFrame();
    run();
  }
}

TEST_F(Timeline, AStillIsSilentPassesItsStopsAndStays) {
  Clip& clip = show(R"(
act: {frames: 9, cues: {1: [stop, hide], 2: [show, sound bang, call nobody]}, parts: [{name: late, during: 3-, frames: 9, parts: []}]}
main: {parts: [{name: card, clip: act, still: 6}]})");
  run(3);
  // Neither the sound nor the call goes off, and so it does not matter that nobody answers the
  // call.
  EXPECT_THAT(sounds(), IsEmpty());
  // Hidden on frame 1 and shown on 2: cues that change the look do run on the way to a still.
  EXPECT_TRUE(clip.part("card").visible());
  // The part appears on frame 3, so on frame 6 it has reached its own fourth frame. The frames run
  // since have not moved it.
  EXPECT_EQ(clip.part("card.late").currentFrame(), 4);
}

TEST_F(Timeline, TheAuditFindsBadCuesOnFramesNotYetShown) {
  auto& owner = show<Owner>(R"(main:
  frames: 2
  parts:
    - {during: 2, parts: [], cues: {1: [call back, call bakc, sound known, sound unknown]}})");
  EXPECT_THAT(auditCues(owner, [](std::string_view name) { return name == "known"; }),
              ElementsAre("assets/test/clips.yaml:4: nobody answers 'bakc'",
                          "assets/test/clips.yaml:4: there is no sound 'unknown'"));
  // Frame 2 comes up and calls the misspelt name, which throws while playing.
  EXPECT_THROW(run(), AssetError);
}

TEST_F(Timeline, TheAuditFindsAnAnswerThatNoCueCalls) {
  auto& owner = show<Owner>("main: {frames: 2, parts: [{during: 2, parts: [], cues: {1: call bakc}}]}");
  owner.answer("bakc", [] {});
  // The misspelt name is answered here, so the only finding is the answer that every `Owner`
  // registers for itself.
  EXPECT_THAT(auditCues(owner, [](std::string_view) { return true; }),
              ElementsAre("assets/test/clips.yaml:1: 'back' is answered, but no cue calls it"));
}

TEST_F(Timeline, AClipThatAsksItsOwnerStopsOnAYesAndPlaysOnOnANo) {
  auto& owner = show<Owner>(R"(
main:
  parts:
    - {name: plain, frames: 4, parts: [], cues: {2: ask dark}}
    - {name: jumping, frames: 5, labels: {FRAME_SEEN: 5}, parts: [], cues: {2: ask seen FRAME_SEEN}})");
  bool dark = false;
  owner.answerQuestion("dark", [&] { return dark; });
  owner.answerQuestion("seen", [] { return true; });
  run(2);
  // The question on frame 2 got a no, so the clip went on. Three frames later it has wrapped round
  // to 2, and the yes stops it there.
  EXPECT_EQ(owner.part("plain").currentFrame(), 3);
  dark = true;
  run(3);
  EXPECT_EQ(owner.part("plain").currentFrame(), 2);
  EXPECT_FALSE(owner.part("plain").isPlaying());
  // With a label after the question, a yes jumps to that label and stops there instead.
  EXPECT_EQ(owner.part("jumping").currentFrame(), 5);
  EXPECT_FALSE(owner.part("jumping").isPlaying());
}

// Loops and stops short of the end are not an end; a jump onto the last frame is.
TEST_F(Timeline, AClipThatIsToldSoSaysOnceThatItHasEnded) {
  Clip& clip = show(R"(
once: {frames: 3, cues: {1: stop, 3: stop}}
loop: {frames: 3, cues: {1: stop, 3: play 2}}
main: {parts: [{name: once, clip: once}, {name: loop, clip: loop}]})");
  std::vector<std::string> ends;
  for (const char* name : {"once", "loop"}) {
    clip.part(name).onEnd([&ends, name] { ends.emplace_back(name); });
    // Starting from 2 skips the stop on frame 1, which would otherwise hold both clips.
    clip.part(name).gotoAndPlay(2);
  }
  run(6);
  EXPECT_THAT(ends, ElementsAre("once"));
  clip.part("once").gotoAndPlay(2);
  run(2);
  EXPECT_THAT(ends, ElementsAre("once")) << "it said so once";
  // The earlier callback is spent, so another is needed to hear of the next end. The jump reports
  // it at once, without a frame being run.
  clip.part("once").onEnd([&ends] { ends.emplace_back("jumped"); });
  clip.part("once").gotoAndStop(3);
  EXPECT_THAT(ends, ElementsAre("once", "jumped"));
}

// The arm hangs from (10, 0) in two pieces of 20, so in the pose `down` the hand is at (10, 40).
// Turning it by -90 points it towards positive x, to (50, 0). The hand's slot draws nothing while
// `hold` is `none`.
const std::map<std::string, std::string> kStickFigure = {
    {"test/pieces.svg", svg(R"(<g id="stick"><rect x="-1" width="2" height="20"/></g>)")},
    {"test/stick.rig.yaml", R"(
figure:
  bones: {arm: {at: [10, 0]}, forearm: {on: arm, at: [0, 20]}, hand: {on: forearm, at: [0, 20]}, palm: {on: hand, upright: true}}
  stacks: {limb: [arm: stick, forearm: stick], all: [limb, hand: "{hold}"]}
  views: {front: {layers: [all]}}
  wear: {hold: none}
  poses: {down: {}, out: {arm: [-90, 0]}, left: {arm: 170}, right: {arm: -170}}
  cycles: {swing: {frames: 4, keys: {1: down, 3: out}}, over: {frames: 4, keys: {1: left, 3: right}}})"}};

testing::AssertionResult near(Point found, Point expected) {
  if (std::hypot(found.x - expected.x, found.y - expected.y) < 1e-6) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "at " << found.x << ", " << found.y;
}

TEST_F(Timeline, APuppetTweensReachesAndKeepsCyclingWhileItsClipRests) {
  Clip& clip = show(R"(
main:
  frames: 6
  parts:
    - puppet: figure
      name: body
      x: 100
      keys: {3: {pose: out}, 4: {pose: {arm: {reach: [30, 15]}}}, 5: {pose: {arm: {reach: [10, -90]}}}, 6: {pose: swing}}
    - {name: held, area: [0, 0, 1, 1], on: body.palm})",
                    kStickFigure);
  const auto hand = [&] { return clip.part("held").localToGlobal({}); };
  // The puppet stands at x 100, so the shoulder is at (110, 0). Frame 2 is halfway to `out`, at 45
  // degrees: 40 × sin 45° = 20√2 each way. The points to reach are in the puppet's own
  // coordinates, and the one on frame 5 is met although it lies 90 from a shoulder whose straight
  // arm is 40 long.
  const Point expected[] = {
      {110, 40}, {110 + 20 * std::sqrt(2), 20 * std::sqrt(2)}, {150, 0}, {130, 15}, {110, -90}, {110, 40}};
  for (int frame = 1; frame <= 6; ++frame) {
    clip.gotoAndStop(frame);
    EXPECT_TRUE(near(hand(), expected[frame - 1])) << "frame " << frame;
  }
  // The clip itself rests on frame 6, yet the cycle goes from its frame 1 to 3, which is `out`.
  run(2);
  EXPECT_TRUE(near(hand(), {150, 0}));
  EXPECT_TRUE(near(clip.part("held").localToGlobal({0, 5}), {150, 5})) << "the palm stays upright";
  clip.part("body").stop();
  run(2);
  // Two more frames of a running cycle would have brought the hand back down to (110, 40).
  EXPECT_TRUE(near(hand(), {150, 0}));
}

// Frame 2 lies halfway along each way, where the straight arm of 40 points up or down.
TEST_F(Timeline, AJointTurnsTheShortWayRoundUnlessItsKeyMarksASpin) {
  // From 170 to -170 the short way passes 180, which points up. The marked spin from 0 to 360 does
  // too, where the short way would not move at all. A turn of exactly 180 goes as written, through
  // 0.
  const std::pair<std::string, double> cases[] = {
      {"{1: {pose: left}, 3: {pose: right}}", -40},
      {"{1: {pose: down}, 3: {pose: {arm: 360}, spin: [arm]}}", -40},
      {"{1: {pose: {arm: 90}}, 3: {pose: {arm: -90}}}", 40},
  };
  for (const auto& [keys, height] : cases) {
    Clip& clip = show("main: {frames: 3, parts: [{puppet: figure, keys: " + keys +
                          "}, {name: held, area: [0, 0, 1, 1], on: figure.palm}]}",
                      kStickFigure);
    clip.gotoAndStop(2);
    EXPECT_NEAR(clip.part("held").localToGlobal({}).y, height, 1e-6) << keys;
  }
}

// The cycle swings the arm to and fro over the top, so that the short way to it lies now on one side, now on
// the other.
TEST_F(Timeline, ATweenIntoAMovingCycleKeepsToTheWayItSetOutOn) {
  Clip& clip = show(R"(
main:
  frames: 5
  parts:
    - {puppet: figure, keys: {1: {pose: down}, 5: {pose: over, ease: linear}}}
    - {name: held, area: [0, 0, 1, 1], on: figure.palm})",
                    kStickFigure);
  for (int frame = 2; frame <= 4; ++frame) {
    clip.gotoAndStop(frame);
    // The shoulder is at x 10, so the hand must stay on the same side of it throughout. Choosing
    // the short way anew on each frame could flip it across once the cycle passes the top.
    EXPECT_LT(clip.part("held").localToGlobal({}).x, 10) << "frame " << frame;
  }
}

TEST_F(Timeline, AHeldPropIsDrawnAmongThePuppetsPiecesInItsAlpha) {
  // Without a place of its own the cap is drawn as a sibling, behind the puppet listed after it,
  // and keeps its own alpha. With `under` or `over` it is drawn among the puppet's pieces and
  // takes the puppet's 0.5. The hand works as a place although it draws nothing.
  const std::pair<std::string, std::string> cases[] = {
      {"", "cap stick stick"}, {", under: hand", "stick stick cap"}, {", over: arm", "stick cap stick"}};
  for (const auto& [where, order] : cases) {
    auto files = kStickFigure;
    files["test/cap.svg"] = svg(R"(<g id="cap"><rect width="6" height="6"/></g>)");
    Clip& clip = show(
        "main: {parts: [{draw: cap, on: figure.palm" + where + "}, {puppet: figure, alpha: 0.5}]}", files);
    DrawList list;
    clip.appendContent(list, {});
    std::string drawn;
    for (const DrawCommand& command : list) {
      // The drawings are told apart by width: the cap is 6 wide and a stick 2.
      drawn +=
          (drawn.empty() ? "" : " ") + std::string(command.picture->bounds().width > 4 ? "cap" : "stick");
    }
    EXPECT_EQ(drawn, order) << where;
    const auto cap =
        std::ranges::find_if(list, [](const auto& command) { return command.picture->bounds().width > 4; });
    EXPECT_EQ(cap->paint.alpha, where.empty() ? 1 : 0.5) << where;
    EXPECT_TRUE(near(cap->paint.matrix.map(Point{}), {10, 40})) << where;
  }
}

TEST_F(Timeline, EveryMistakeIsReportedWithItsFileAndLine) {
  // Each entry completes a clip of three frames and must yield exactly one finding. The drawing
  // `secret` does exist, but in another stage, so its bare name must not be found. The last entry
  // is broken YAML, of which only the place is checked.
  const std::pair<std::string, std::string> cases[] = {
      {"parts: [{draw: stick, rotat: 3}]", "unknown key 'rotat'"},
      {"parts: [{draw: stcik}]", "no drawing 'stcik'"},
      {"parts: [{draw: secret}]", "no drawing 'secret'"},
      {"parts: [{clip: main}]", "contains itself"},
      {"parts: [{puppet: figure, pose: up}]", "no pose 'up'"},
      {"parts: [{puppet: figure, face: sad}]", "no face 'sad'"},
      {"parts: [{puppet: figure, wear: {hold: cake}}]", "needs a drawing 'cake'"},
      {"parts: [{draw: stick, keys: {4: {x: 1}}}]", "outside frames 1-3"},
      {"parts: [{draw: stick, on: figure.hand}]", "no sibling 'figure'"},
      {"parts: [{puppet: figure, keys: {2: {pose: {arm: 200}}}}]", "'arm' turns by 200 degrees"},
      {"parts: [{puppet: figure, pose: left, keys: {2: {pose: {arm: -170}}}}]",
       "'arm' turns by -340 degrees here, and so goes the short way"},
      {"parts: [{puppet: figure, keys: {2: {pose: out, spin: arm}}}]", "'arm', which turns by only -90"},
      {"parts: [{puppet: figure, keys: {2: {x: 3, spin: arm}}}]", "goes with the pose"},
      {"parts: [{puppet: figure}, {draw: stick, on: figure.hand, under: palm}]", "draws nothing on 'palm'"},
      {"parts: [{draw: stick, under: arm}]", "rides 'on' a puppet"},
      {"parts: [{box: [1, 1], color: rde}]", "neither in the palette"},
      {"parts: [{text: $label}], params: {lable: a}", "not among the clip's params"},
      {"cues: {4: stop}", "frame 4 lies outside"},
      {"cues: {1: play LOOP}", "no label 'LOOP'"},
      {"cues: {1: door.hide}", "no part 'door'"},
      {"cues: {1: stop, 1: hide}", "given twice"},
      {"cues: [}", ""},
  };
  for (const auto& [keys, message] : cases) {
    auto files = kStickFigure;
    files["stages/other/own.svg"] = svg(R"(<g id="secret"><rect width="2" height="2"/></g>)");
    files["test/clips.yaml"] = "# A comment.\nmain: {frames: 3, " + keys + "}";
    open(files);
    EXPECT_THAT(auditLibrary(*library),
                ElementsAre(testing::AllOf(testing::StartsWith("assets/test/clips.yaml:2: "),
                                           testing::HasSubstr(message))));
  }

  auto files = kStickFigure;
  std::string& rig = files["test/stick.rig.yaml"];
  // The line break inside the inserted cycle puts the faulty key one line below the cycle's start,
  // which shows that the key itself is located and not the cycle.
  rig.replace(rig.find("{swing:"), 7, "{wave: {frames: 4, keys: {1: down,\n    3: {arm: 270}}}, swing:");
  open(files);
  EXPECT_THAT(
      auditLibrary(*library),
      ElementsAre(testing::StartsWith("assets/test/stick.rig.yaml:9: as written, 'arm' turns by 270")));

  open({{"test/bad.svg", svg("\n<g id=\"a\"><use href=\"#missing\"/></g>")}});
  // A reference to nothing lets the file open and is left to the audit, whereas the malformed
  // markup below already throws on opening.
  EXPECT_THAT(auditLibrary(*library), ElementsAre(testing::StartsWith("assets/test/bad.svg:3: ")));
  EXPECT_THAT(
      [&] {
        open({{"test/bad.svg", svg("<g id=\"a\">\n<path></g>")}});
      },
      testing::ThrowsMessage<AssetError>(testing::StartsWith("assets/test/bad.svg:3: ")));
}

}  // namespace
}  // namespace rt
