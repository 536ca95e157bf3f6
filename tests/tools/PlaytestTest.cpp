/*
 * Plays short scripts against a stage made of awkward targets and compares what the runner prints,
 * down to the line number of a failure. The fixture registers that stage as number 0, so a
 * script's `stage 0` builds it and can reach its boxes by name. A second fixture adds a temporary
 * folder for scripts that call other scripts, and for pictures. Names, positions and line numbers
 * are shared between the stage, the scripts and the expected messages, so a change to one touches
 * the others.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/lib/Pro.h"
#include "game/scenes/play/GameScene.h"
#include "game/system/MyClickManager.h"
#include "game/vorlostage/StageRegistry.h"
#include "harness/GameSession.h"
#include "platform/graphics/Png.h"
#include "playtest/Monkey.h"
#include "playtest/Runner.h"
#include "playtest/Shots.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"

namespace vorlo {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

/// Three screens of awkward targets. The text `log` says what was touched last.
class ObstacleCourse : public rt::Clip, public IFVorloStage {
 public:
  // Later boxes lie over earlier ones. The lid spans x 90 to 200, so it hides all of `covered`
  // (100 to 150) and leaves 4 px of `peeping` (100 to 204) to press. `numb` takes no touches, so a
  // press there lands on the ground.
  ObstacleCourse(Main& main, GameScene& scene) : main_(main), scene_(scene) {
    box(*this, "ground", area_);
    box(*this, "hidden", {0, 200, 50, 50}).hide();
    box(*this, "covered", {100, 200, 50, 50});
    logPresses(box(*this, "peeping", {100, 300, 104, 50}));
    box(*this, "lid", {90, 190, 110, 170});
    box(*this, "numb", {300, 200, 50, 50}).setTouchable(false);
    logPresses(box(*this, "far", {-500, 200, 50, 50}));

    // The door leaves the cupboard's left 20 px bare (400 to 420), the one strip where a press is
    // the cupboard's alone. On the door both listeners run, the door's first: it sets the text and
    // the cupboard appends to it, giving `door+cupboard`.
    auto& cupboard = addNamed<Clip>("cupboard");
    cupboard.add<rt::Shape>(rt::Rect{400, 200, 200, 200}, 0);
    logPresses(box(cupboard, "door", {420, 200, 180, 200}));
    main.myClickManager->addEventListenerDown(cupboard, [this] { log_.setText(log_.text() + "+cupboard"); });

    main.myClickManager->addEventListenerDown(box(*this, "well", {0, 500, 99, 99}), [this] { giveItem(); });
    main.myClickManager->addEventListenerDown(box(*this, "fuse", {100, 500, 99, 99}), [this] { fuse_ = 3; });
    main.myClickManager->addEventListenerDown(box(*this, "bomb", {-600, 500, 99, 99}),
                                              [] { throw std::runtime_error("bang"); });
    box(*this, "itemUse_floor", {0, 700, 640, 200}).hide();
    box(*this, "itemUse_rug", {0, 690, 630, 220}).hide();
    box(*this, "itemUse_far", {900, 700, 99, 99}).hide();
  }

  rt::Clip& clip() override { return *this; }
  void _start() override { scene_.setItemCtrl(); }
  void _remove() override {}
  rt::Rect getDisplayArea() override { return area_; }
  Promises promises() const override { return {}; }
  // Lit at 3, the fuse gives the item on the third call and writes the text on the thirteenth, at
  // -10. Unlit it starts from -99 and falls, so it meets neither mark.
  void play_loop() override {
    if (--fuse_ == 0) giveItem();
    if (fuse_ == -10) log_.setText("burnt # out");
  }
  // Takes whatever item it is given, unless the point is on the rug, which leaves only the floor's
  // last 10 px (x 630 to 640). Refusing with false keeps the item in the bar; accepting spends
  // one.
  bool useItem(int, int x, int y) override {
    if (part("itemUse_rug").bounds(scene_).contains({1.0 * x, 1.0 * y})) return false;
    scene_.addStageCollectionNo(1);
    ended.emit(StageEvent::EVENT_CLEAR);
    return true;
  }

 private:
  static Clip& box(Clip& parent, const char* name, const rt::Rect& where) {
    return parent.addNamed<rt::Shape>(name, where, 0xffffff);
  }
  void logPresses(Clip& target) {
    main_.myClickManager->addEventListenerDown(target, [&] { log_.setText(target.name()); });
  }
  void giveItem() { scene_.registGetItem(main_.pro->getItemNo("MIZU")); }

  Main& main_;
  GameScene& scene_;
  const rt::Rect area_{-760, -100, 2160, 1320};
  rt::TextField& log_ = addNamed<rt::TextField>("log");
  int fuse_ = -99;
};

class Playtest : public testing::Test {
 protected:
  // Each call has a runner of its own, so the counts start from nothing. The verdict that `sumUp`
  // returns must agree with the line it prints.
  static std::string play(const std::string& playthrough) {
    std::ostringstream out;
    playtest::Runner runner(out);
    runner.play("t.play", playthrough);
    const bool passed = runner.sumUp();
    EXPECT_EQ(passed, out.str().ends_with(" 0 failed\n"));
    return out.str();
  }

  const StageRegistry::Entry course_ = StageRegistry::add<ObstacleCourse>(0);
};

TEST_F(Playtest, TheFingerFindsItsWay) {
  // Each `stage` line opens a case, hence two passes. In the second, two taps on the well give two
  // items, both drops on the rug are refused and leave 2, and the drop on the floor spends one and
  // clears the stage. The card outlasts the relaunch, so it was saved.
  EXPECT_EQ(play(R"(
    stage 0
    tap cupboard            # beside the door, which has a handler of its own
    expect text log "+cupboard"
    tap peeping             # 4 px of it show
    expect text log "peeping"
    tap 500 300
    expect text log "door+cupboard"
    scroll left
    expect screen -1
    tap far
    expect text log "far"

    stage 0
    repeat 2
      tap well
    end
    expect item MIZU 2
    expect not item MIZZU
    expect sound SE_Item
    drop MIZU itemUse_rug
    expect item MIZU 2
    drop MIZU 400 800       # a point of the stage, on the rug too
    expect item MIZU 2
    expect not sound SE_Item
    expect cards none
    drop MIZU itemUse_floor # only a sliver of it is clear of the rug
    expect item MIZU 1
    expect clear
    until popup ClearPop within 50
    relaunch
    expect cards 1
  )"),
            "2 passed, 0 failed\n");
}

TEST_F(Playtest, FramesUnderAnItemPopUpDoNotCountButAHoldGoesOn) {
  // The text needs thirteen calls of `play_loop` and the item pop-up opens on the third, so a
  // limit of 12 leaves no room for frames spent under it. In the second case the hold runs its 100
  // frames while the pop-up keeps the loop from its thirteenth call. The `#` inside the quotes
  // must not start a comment.
  EXPECT_EQ(play(R"(
    stage 0
    tap fuse
    until text log "burnt # out" within 12
    expect item MIZU

    stage 0
    hold fuse 100
    expect not text log "burnt # out"
    expect not visible ItemGetPop
  )"),
            "2 passed, 0 failed\n");
}

TEST_F(Playtest, FailsWhereAPlayerWouldAndSaysWhy) {
  // Each row is what follows `stage 0`, and a piece of the message expected. A row must fail on
  // its last line, since the loop below works out the line number from that.
  const std::pair<const char*, const char*> cases[]{
      {"tap hidden", "expected hidden to be tappable, found it hidden"},
      {"tap covered", "goes to stage.lid"},
      {"tap numb", "goes to stage.ground"},
      {"tap far", "found it off the screen"},
      {"tap nothing.here", "found no such part"},
      {"drop MIZU itemUse_floor", "expected MIZU in the item bar"},
      {"tap well\ndrop ICESHOES itemUse_floor", "not held"},
      {"tap well\ndrop MIZU itemUse_far", "off the screen"},
      {"tap well\ndrop MIZU 400", "expected y"},
      {"scroll right\nscroll right", "expected /right_btn to become tappable"},
      {"scroll left\ntap bomb", "expected no error, found bang"},
      {"scroll left\nmonkey 5000", "found bang"},
      {"until clear within 5", "expected clear within 5 frames, found no ending"},
      {"expect cards 0 1", "found cards none"},
      {"expect not fps 24", "expected not fps 24, found fps 24"},
      {"expect item MIZZU", "found no such item"},
      {"expect popup MenuPop", "found it closed"},
      {"expect scene TitleScene", "found GameScene"},
      {"expect called call_x", "found these: none"},
      {"tpa well", "expected a command, found 'tpa'"},
      {"wait", "found the end of the line"},
      {"wait 3 4", "found '4'"},
      {"wait -1", "found '-1'"},
      {"expect text log \"open", "closing quote"},
      {"repeat 2", "expected an 'end'"},
      {"end", "expected a 'repeat'"},
  };
  for (const auto& [lines, why] : cases) {
    const std::string playthrough = std::string("stage 0\n") + lines;
    const std::string output = play(playthrough);
    // The number of line breaks plus one is the last line: `tap well` and `drop MIZU 400` after
    // `stage 0` make two breaks, so the report must start with `t.play:3: `.
    EXPECT_THAT(output,
                StartsWith("t.play:" + std::to_string(std::ranges::count(playthrough, '\n') + 1) + ": "));
    EXPECT_THAT(output, HasSubstr(why));
    EXPECT_THAT(output, EndsWith("\n0 passed, 1 failed\n"));
  }
}

TEST_F(Playtest, CasesStandAloneAndTheRunGoesOnAfterAFailure) {
  // The first two lines fail as cases of their own and the run carries on. The outer repeat starts
  // a new case at each `launch`, which gives the two passes. The `repeat 0` body is not played, or
  // stage 98 would be reported as stage 99 is.
  EXPECT_EQ(play("wait 1\n"
                 "stage 99\n"
                 "device android 1080 1920\n"
                 "repeat 2\n"
                 "  repeat 0\n"
                 "    stage 98\n"
                 "  end\n"
                 "  launch\n"
                 "  suspend 910\n"
                 "  expect exited\n"
                 "end\n"),
            "t.play:1: expected 'stage' or 'launch' first, found 'wait 1'\n"
            "t.play:2: expected stage 99, found no such stage\n"
            "2 passed, 2 failed\n");
}

/// A route of two cases, played as the stage's own test and inside a whole game.
class HostedPlaytest : public Playtest {
 protected:
  HostedPlaytest() {
    write("route.play", R"(
      # Wins the card.
      stage 0
      tap well
      expect item MIZU
      drop MIZU itemUse_floor
      expect clear
      expect cards 1

      # Wins it again; on a new save it is new.
      stage 0
      tap fuse
      until item MIZU within 5
      drop MIZU itemUse_floor
      expect cards 1
    )");
  }

  void write(const std::string& name, const std::string& text) const {
    std::ofstream(folder_.path() + "/" + name) << text;
  }
  /// What the run of that file says, with the folder left out.
  std::string run(const std::string& name) const {
    std::ostringstream out;
    playtest::Runner runner(out);
    runner.playFile(folder_.path() + "/" + name);
    runner.sumUp();
    std::string said = out.str();
    for (std::size_t at; (at = said.find(folder_.path() + "/")) != std::string::npos;)
      said.erase(at, folder_.path().size() + 1);
    return said;
  }

  const harness::TempFolder folder_;
};

TEST_F(HostedPlaytest, AWholeGameCanPlayAStagesCasesInItsOwnSave) {
  // A hosted `stage 0` takes the stage that the taps have entered, so retry has to be pressed
  // between the two cases. They count as part of the hosting case, hence one pass here and two
  // when the route is run by itself.
  write("whole.play", R"(
    launch
    until tappable /SelectPanel0.stage0 within 200
    tap /SelectPanel0.stage0
    until tappable HowToPlayPop.close_btn
    tap HowToPlayPop.close_btn
    cases route.play 1
    expect collected 1
    until tappable ClearPop.retry_btn
    tap ClearPop.retry_btn
    cases route.play 2
    expect collected 1
    relaunch
    expect collected 1
  )");
  EXPECT_EQ(run("whole.play"), "1 passed, 0 failed\n");
  EXPECT_EQ(run("route.play"), "2 passed, 0 failed\n");
}

TEST_F(HostedPlaytest, ItemPopUpsCloseUnaskedAfterAutoclose) {
  // It begins with `launch`, so joining it in twice makes two cases. Their play differs in
  // `autoclose` alone: without it the pop-up is still open after 30 frames.
  const std::string toTheStage =
      "launch\n"
      "until tappable /SelectPanel0.stage0 within 200\n"
      "tap /SelectPanel0.stage0\n"
      "until tappable HowToPlayPop.close_btn\n"
      "tap HowToPlayPop.close_btn\n"
      "until tappable well\n";
  write("t.play", toTheStage + "tap well\nwait 30\nexpect popup ItemGetPop\n" + toTheStage +
                      "autoclose\ntap well\nwait 30\nexpect not visible ItemGetPop\nexpect item MIZU\n");
  EXPECT_EQ(run("t.play"), "2 passed, 0 failed\n");
}

TEST_F(HostedPlaytest, AHostedCaseFailsWhereItsOwnFileSays) {
  write("self.play", "stage 0\ncases self.play\n");
  const std::pair<const char*, const char*> cases[]{
      {"cases route.play 1\ncases route.play 2",
       "t.play:3: route.play:11: expected stage 0 entered by the player, found an ending already"},
      {"cases route.play 3", "t.play:2: expected case 3 in route.play, found 2 cases"},
      {"cases route.play 0", "t.play:2: expected a case's number from 1, found 0"},
      {"cases lost.play", "t.play:2: expected a playthrough, found no file lost.play to read"},
      {"cases self.play", "t.play:2: self.play:2: expected a playthrough not already being played"},
  };
  for (const auto& [lines, why] : cases) {
    write("t.play", std::string("stage 0\n") + lines);
    EXPECT_THAT(run("t.play"), StartsWith(why)) << lines;
  }
}

TEST_F(HostedPlaytest, ShotsShowEachPlaceAsItSettlesAndPassOverTheMonkeys) {
  write("t.play", R"(
    stage 0
    tap well
    drop MIZU itemUse_floor
    expect clear

    stage 0
    monkey 50

    launch
    until scene TitleScene within 200
    wait 60
  )");
  const std::string folder = folder_.path() + "/shots";
  std::filesystem::create_directory(folder);
  std::ostringstream out;
  playtest::Runner runner(out, playtest::ShotSettings{folder, {320, 560}});
  runner.playFile(folder_.path() + "/t.play");
  runner.sumUp();
  EXPECT_EQ(out.str(), "2 passed, 0 failed, 1 skipped\n");

  // A directory is listed in no set order; the set sorts the names. The skipped case keeps its
  // number, so the pictures go from `t.1` to `t.3`.
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
  // The title that `stage` passes on its way in is never at rest, and is not shot.
  EXPECT_THAT(names, testing::ElementsAre("t.1.001-stage0.png", "t.1.002-end.png", "t.3.001-TitleScene.png",
                                          "t.3.002-end.png"));
  // A PNG gives its width and height at bytes 16 to 24.
  std::ifstream shot(folder + "/t.3.001-TitleScene.png", std::ios::binary);
  std::string header(24, '\0');
  shot.read(header.data(), 24);
  // The numbers are big-endian, four bytes each, and the lower two are enough here: 320 is 0, 0,
  // 1, 64, and 1 * 256 + 64 gives it back.
  const auto word = [&](int at) {
    return (static_cast<unsigned char>(header[at + 2]) << 8) | static_cast<unsigned char>(header[at + 3]);
  };
  EXPECT_EQ(word(16), 320);
  EXPECT_EQ(word(20), 560);
}

TEST(CompareShots, ListsWhatDiffersAndAcceptsOnlyOneLevelAChannel) {
  const harness::TempFolder before, after;
  const rt::Image plain{.width = 4, .height = 2, .pixels = std::vector<std::uint32_t>(8, 0xff336699)};
  const auto save = [](const harness::TempFolder& folder, const std::string& name, rt::Image image,
                       std::initializer_list<std::pair<int, std::uint32_t>> changes = {}) {
    for (const auto& [at, pixel] : changes) image.pixels[at] = pixel;
    platform::savePng(image, folder.path() + "/" + name);
  };
  const auto compare = [&] {
    std::ostringstream out;
    const bool agree = playtest::compareShots(before.path(), after.path(), out);
    return std::pair(agree, out.str());
  };
  for (const char* name : {"same.png", "level.png", "more.png", "small.png", "gone.png"})
    save(before, name, plain);
  save(after, "same.png", plain);
  // One pixel is a level up in blue (99 to 9a), the other a level down in red (33 to 32).
  save(after, "level.png", plain, {{3, 0xff33669a}, {5, 0xff326699}});
  EXPECT_EQ(compare(),
            std::pair(false, "gone.png: not in " + after.path() +
                                 "\n"
                                 "level.png: 2 of 8 pixels differ, by up to 1 level\n"
                                 "more.png: not in " +
                                 after.path() +
                                 "\n"
                                 "small.png: not in " +
                                 after.path() +
                                 "\n"
                                 "5 shots: 1 the same, 1 within one level, 0 differ more, 3 unmatched\n"));

  // The reported difference is the largest in a channel: 43 against 33 is 16 levels in red, 99
  // against 90 only 9 in blue.
  save(after, "more.png", plain, {{0, 0xff436699}, {1, 0xff336690}});
  save(after, "small.png", {.width = 2, .height = 2, .pixels = std::vector<std::uint32_t>(4, 0xff336699)});
  save(after, "gone.png", plain);
  EXPECT_EQ(compare(), std::pair(false, std::string("level.png: 2 of 8 pixels differ, by up to 1 level\n"
                                                    "more.png: 2 of 8 pixels differ, by up to 16 levels\n"
                                                    "small.png: 4 x 2 against 2 x 2\n"
                                                    "5 shots: 2 the same, 1 within one level, 2 differ more, "
                                                    "0 unmatched\n")));

  for (const char* name : {"more.png", "small.png"}) std::filesystem::remove(after.path() + "/" + name);
  for (const char* name : {"more.png", "small.png"}) std::filesystem::remove(before.path() + "/" + name);
  EXPECT_EQ(compare().first, true) << "a level a channel is allowed";
}

TEST_F(Playtest, ACallThatNobodyAnswersFailsTheCaseOnEntry) {
  struct Deaf : ObstacleCourse {
    Deaf(Main& main, GameScene& scene) : ObstacleCourse(main, scene) { add<Clip>("VorloStage0"); }
  };
  // Registered for 0 after the fixture's own course, and it is this one that `stage 0` must build.
  const auto deaf = StageRegistry::add<Deaf>(0);
  EXPECT_THAT(play("stage 0"), HasSubstr("nobody answers"));
}

/// The course with nothing left to press.
struct DeadCourse : ObstacleCourse {
  // These are the boxes with listeners; the door goes with its cupboard. A new pressable box in
  // the course has to be named here too, or the monkey has something to do.
  DeadCourse(Main& main, GameScene& scene) : ObstacleCourse(main, scene) {
    for (const char* name : {"well", "fuse", "bomb", "peeping", "far", "cupboard"}) part(name).hide();
  }
};

TEST_F(Playtest, AMonkeyTellsOfAStageLeftWithNothingToDo) {
  const auto dead = StageRegistry::add<DeadCourse>(0);
  harness::GameSession game;
  game.enterStage(0);
  rt::Random random(1);
  EXPECT_THAT([&] { playtest::Monkey(game, random).play(playtest::Monkey::kDeadEnd * 4); },
              testing::ThrowsMessage<harness::Failure>(HasSubstr("stage 0 with nothing to press or drop")));
}

TEST_F(Playtest, TheSameSeedGivesTheSameRun) {
  const harness::TempFolder folder;
  const platform::PosixFiles files(folder.path(), folder.path());
  const auto lastPicture = [&](int seed) {
    const std::string file = folder.path() + "/shot.png";
    // Every run writes the same file, so its bytes are read before the next run replaces them.
    EXPECT_EQ(play("seed " + std::to_string(seed) + "\nlaunch\nmonkey 200\nshot " + file),
              "1 passed, 0 failed\n");
    return files.read(file).value();
  };
  const std::string first = lastPicture(1);
  // Comparing inside `EXPECT_TRUE` keeps a mismatch from printing two whole pictures. The other
  // seed must differ, or the equality would also hold for a game that ignored its seed.
  EXPECT_TRUE(first == lastPicture(1));
  EXPECT_FALSE(first == lastPicture(2));
}

}  // namespace
}  // namespace vorlo
