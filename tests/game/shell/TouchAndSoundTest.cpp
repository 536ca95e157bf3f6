/*
 * Checks touch handling, sounds and small helper functions, mostly in a launched game that shows
 * no scene. The fixtures launch the session, take away the splash and then borrow the click or
 * sound manager from Main, so their members have to be initialised in the order session, Main,
 * manager. Touch listeners append words to one string, which shows what was called and in which
 * order; sound tests sample a volume frame by frame or compare positions. FrameCounter is tested
 * without a game.
 */
#include <gmock/gmock.h>

#include "game/common/MyUtil.h"
#include "game/lib/SoundMaster.h"
#include "game/my_utils/DepthSort.h"
#include "game/my_utils/FrameCounter.h"
#include "game/my_utils/MyFuncs.h"
#include "game/system/MyClickManager.h"
#include "harness/GameSession.h"
#include "runtime/assets/Library.h"
#include "runtime/display/Shape.h"

namespace vorlo {
namespace {

using testing::ElementsAre;

/// The application with nothing going on: without its splash, no scene ever comes.
class Shell : public testing::Test {
 protected:
  static Main& launchIdle(harness::GameSession& game) {
    game.launch();
    game.part("Main.qf_splash").removeFromParent();
    return game.main();
  }

  harness::GameSession game;
  Main& main = launchIdle(game);
};

class Touches : public Shell {
 protected:
  static constexpr rt::Point kOn{50, 50}, kOff{300, 300};

  auto note(const char* what) {
    return [this, what] { heard += what; };
  }
  float brightness() const { return button.colorTransform().multiplier[0]; }

  MyClickManager& clicks = *main.myClickManager;
  harness::Finger& finger = game.finger;
  rt::Clip& group = main.add<rt::Clip>();
  rt::Clip& button = group.addNamed<rt::Shape>("button", rt::Rect{0, 0, 100, 100}, 0);
  std::string heard;
};

TEST_F(Touches, AClickIsAPressAndAReleaseOnTheSameObject) {
  clicks.addEventListenerDown(button, note("replaced "));
  clicks.addEventListener(button, note("click "));
  finger.press(kOn);
  EXPECT_FLOAT_EQ(brightness(), 0.7f);
  finger.move(kOff);
  EXPECT_EQ(brightness(), 1);
  // Sliding off gave up the press, so this release is no click although it lands on the button.
  finger.release(kOn);
  finger.press(kOff);
  finger.release(kOn);
  EXPECT_EQ(heard, "");

  finger.press(kOn);
  // The event goes straight to the runtime, which shows that a listener is scheduled and runs only
  // when the game goes on.
  game.runtime().pointerReleased(kOn);
  EXPECT_EQ(heard, "") << "never inside the event";
  game.pass(1);
  EXPECT_EQ(heard, "click ");
  EXPECT_EQ(brightness(), 1);
}

TEST_F(Touches, SlidingOffAHeldPadReleasesItOnce) {
  clicks.addEventListenerDownUp(button, note("down "), note("up "));
  clicks.addEventListenerOut(button, note("out "));
  clicks.setDownMeido(button, 0);
  finger.press(kOn);
  EXPECT_EQ(brightness(), 1);
  // A release outside counts as sliding off: "out" is called and "up" is not. The tap then gives
  // "down" and "up", the move without a press gives nothing, and the last tap meets a disabled
  // button.
  finger.release(kOff);
  finger.tap(kOn);
  finger.move(kOff);
  clicks.setClickFlg(button, false);
  finger.tap(kOn);
  EXPECT_EQ(heard, "down out down up ");
}

TEST_F(Touches, ADragIsPolledEveryFrameUntilASuspension) {
  std::vector<double> xs;
  button.setX(10);
  clicks.addEventListenerMove(button, [&](const rt::PointerEvent& event) { xs.push_back(event.local.x); });
  finger.press(kOn);
  game.run(2);
  finger.move({70, 50});
  game.run(2);
  game.suspend(1);
  game.run(2);
  // The two frames before the first move report nothing. After it x is 70 - 10 = 60 inside the
  // button, once a frame, until the suspension ends the drag.
  EXPECT_THAT(xs, ElementsAre(60, 60));
  EXPECT_EQ(brightness(), 1);
}

TEST_F(Touches, RemovingABranchKeepsOnlyItsRootsKey) {
  for (rt::Clip* object : {&group, &button}) {
    clicks.addEventListenerDown(*object, note("down "));
    clicks.setKey(*object, 7);
  }
  // Pressing schedules the callbacks of the button and of the group around it; removing the
  // listeners comes too late to stop them.
  game.runtime().pointerPressed(kOn);
  clicks.removeEventListenerAll(group);
  finger.release(kOn);
  EXPECT_EQ(heard, "down down ") << "what was scheduled still runs";
  finger.tap(kOn);
  EXPECT_EQ(heard, "down down ");
  EXPECT_EQ(clicks.getKey({.target = &group}), 7);
  EXPECT_EQ(clicks.getKey({.target = &button}), 0);
}

TEST_F(Touches, ABatchForgetsWhatIsInsideItsRootsWhenItEnds) {
  rt::Clip& other = main.add<rt::Clip>();
  for (rt::Clip* object : {&group, &button, &other}) clicks.setKey(*object, 7);
  {
    // Forgetting waits while a batch is open. Both roots are removed in the same batch, and each
    // keeps its own key when it ends.
    const MyClickManager::Batch outer(clicks);
    const MyClickManager::Batch inner(clicks);
    clicks.removeEventListenerAll(group);
    clicks.removeEventListenerAll(other);
    EXPECT_EQ(clicks.getKey({.target = &button}), 7) << "not yet";
  }
  EXPECT_EQ(clicks.getKey({.target = &button}), 0);
  EXPECT_EQ(clicks.getKey({.target = &group}), 7);
  EXPECT_EQ(clicks.getKey({.target = &other}), 7);
}

TEST_F(Touches, NothingReachesADestroyedObject) {
  clicks.addEventListenerDown(button, note("down "));
  clicks.addEventListenerMove(button, note("drag "));
  game.runtime().pointerPressed({50.5, 50});
  // The callback is already scheduled, as in the test of a removed branch, but here its object is
  // gone and it must not run.
  button.removeFromParent();
  game.pass(0);
  game.run(2);
  clicks.removeEventListenerAll(main);
  EXPECT_EQ(heard, "");
}

class Sounds : public Shell {
 protected:
  /// The music's volume at each change, until it has stood for a second.
  std::vector<int> percentsHeard(const MySound& sound) {
    std::vector<int> percents;
    // 24 frames are one second. Each new value sets the count back, so the loop ends only when the
    // volume has been still that long; the first sample is always kept.
    for (int steady = 0; steady < 24; ++steady, game.run()) {
      const int percent = static_cast<int>(std::lround(sound.volume() * 100));
      if (!percents.empty() && percents.back() == percent) continue;
      percents.push_back(percent);
      steady = 0;
    }
    return percents;
  }
  double lengthMs(const std::string& asset) { return game.runtime().library().sound(asset)->lengthMs(); }

  SoundMaster& sounds = *main.soundMaster;
  const MySound& main1 = *sounds.findBGM(SoundMaster::BGM_Main1);
  const MySound& main2 = *sounds.findBGM(SoundMaster::BGM_Main2);
};

TEST_F(Sounds, EveryRegisteredSoundHasItsAsset) {
  EXPECT_EQ(sounds.effects().size(), 127u);
  for (const auto& [name, sound] : sounds.effects()) EXPECT_NO_THROW(sounds.playSE(name)) << name;
  game.soundsPlayed.clear();
  // No effect of this name is registered, and asking for it plays nothing and throws nothing.
  sounds.playSE(SoundMaster::SELOOP_Rain);
  game.runtime().soundCued.emit("SE_Kasuri3");
  EXPECT_THAT(game.soundsPlayed, ElementsAre("SE_Kasuri3"));
}

// The recipes' `sound` lines make these entries; a slip in one moves a sound's volume without a word.
TEST_F(Sounds, TheRecipesGiveTheCatalogueItsExceptionsToTheRule) {
  struct Row {
    std::string_view name, asset;
    double startMs;
    int loops;
    double volume;
  };
  constexpr int kEndless = 30000;
  for (const Row& row : std::initializer_list<Row>{{"BGM_Main1", "Main1Sound", 30, kEndless, 1.0},
                                                   {"BGM_Main2", "Main2Sound", 85, kEndless, 0.7},
                                                   {"SELOOP_CarIdling", "CarIdlingSound", 0, kEndless, 1.0},
                                                   {"SE_CarIdling", "CarIdlingSound", 0, 1, 1.0},
                                                   {"SE_Kasuri4", "KasuriSound", 0, 1, 0.3},
                                                   {"SE_FusumaKnock", "KickSound", 0, 1, 1.0},
                                                   {"SE_Stamp", "StampSound", 0, 1, 2.5},
                                                   {"SE_Release", "ReleaseSound", 0, 1, 2.0},
                                                   {"SE_AutoDoor", "AutoDoorSound", 0, 1, 1.5},
                                                   {"SE_Water8", "Water8Sound", 0, 1, 1.2},
                                                   {"SE_Cow", "CowSound", 0, 1, 0.7},
                                                   {"SE_Karasu", "KarasuSound", 0, 1, 0.5},
                                                   {"SE_Wind", "WindSound", 0, 1, 1.0}}) {
    const MySound* sound = row.name.starts_with("BGM_") ? sounds.findBGM(row.name) : sounds.findSE(row.name);
    ASSERT_TRUE(sound) << row.name;
    const MySound::Recipe& recipe = sound->recipe();
    EXPECT_EQ(recipe.asset, row.asset) << row.name;
    EXPECT_DOUBLE_EQ(recipe.startMs, row.startMs) << row.name;
    EXPECT_EQ(recipe.loops, row.loops) << row.name;
    EXPECT_DOUBLE_EQ(recipe.volume, row.volume) << row.name;
  }
  EXPECT_FALSE(sounds.findSE(SoundMaster::SELOOP_Rain));
}

TEST_F(Sounds, MusicFadesInTenStepsAndIsNotRestartedWhileItFadesOut) {
  sounds.playFadeBGM(SoundMaster::BGM_Main2);
  // Each of the ten steps adds a tenth of the track's own volume: 0.7 / 10 is 7 percent.
  EXPECT_EQ(percentsHeard(main2), (std::vector{0, 7, 14, 21, 28, 35, 42, 49, 56, 63, 70}));
  sounds.stopFadeBGM(500);
  // Asking for the track that is fading out does not rescue it: 500 ms make five steps of 14
  // percent down to silence.
  sounds.playBGM(SoundMaster::BGM_Main2);
  EXPECT_EQ(percentsHeard(main2), (std::vector{70, 56, 42, 28, 14, 0}));
  EXPECT_EQ(sounds.nowBGM(), "");

  // 99 ms is shorter than one step, so the volume jumps from 0 to 70.
  sounds.playFadeBGM(SoundMaster::BGM_Main2, 99);
  EXPECT_EQ(percentsHeard(main2), (std::vector{0, 70}));
  sounds.stopFadeBGM();
  sounds.playBGM(SoundMaster::BGM_Main1);
  EXPECT_FALSE(main2.isPlaying());
  EXPECT_THAT(percentsHeard(main1), ElementsAre(100));
}

TEST_F(Sounds, MutedSoundsPlayOnInSilence) {
  sounds.volOffBGM();
  sounds.playFadeBGM(SoundMaster::BGM_Main1);
  sounds.playSE(SoundMaster::SE_Stamp);
  EXPECT_EQ(sounds.findSE(SoundMaster::SE_Stamp)->volume(), 2.5);
  // The fade runs its course unheard while these frames pass, so the volume is full as soon as the
  // mute is lifted.
  EXPECT_THAT(percentsHeard(main1), ElementsAre(0));
  sounds.volOnBGM();
  EXPECT_THAT(percentsHeard(main1), ElementsAre(100));

  sounds.volOffBGM();
  sounds.stopFadeBGM();
  game.run(100);
  EXPECT_TRUE(main1.isPlaying());
}

TEST_F(Sounds, ASuspensionKeepsPositionAndFadeAndRefusesRequests) {
  sounds.playFadeBGM(SoundMaster::BGM_Main1);
  game.run(10);
  const double position = main1.positionMs(), volume = main1.volume();
  game.runtime().deactivated.emit();
  // These three requests are dropped and not kept for later: after the return the old track goes
  // on and the click is not playing.
  sounds.playBGM(SoundMaster::BGM_Main2);
  sounds.playSE(SoundMaster::SE_Click);
  sounds.stopBGM();
  game.pass(60'000);
  EXPECT_FALSE(main1.isPlaying());

  game.runtime().activated.emit();
  EXPECT_NEAR(main1.positionMs(), position, 1);
  EXPECT_EQ(main1.volume(), volume);
  EXPECT_FALSE(sounds.findSE(SoundMaster::SE_Click)->isPlaying());
  EXPECT_EQ(percentsHeard(main1).back(), 100);

  // The next pass starts at the offset, not where this one resumed.
  game.pass(static_cast<rt::Millis>(lengthMs("Main1Sound") - main1.positionMs()) + 100);
  // The wait ends 100 ms into the next round, which starts at the track's offset of 30, hence 130.
  EXPECT_NEAR(main1.positionMs(), 130, 2);
}

TEST_F(Sounds, APlayCountIsHonouredAndFinishedSoundsAreLetGo) {
  sounds.addSE("thrice", {.asset = "StampSound", .loops = 3});
  const MySound& thrice = *sounds.findSE("thrice");
  const auto pass = static_cast<rt::Millis>(lengthMs("StampSound"));
  sounds.playSE(SoundMaster::SELOOP_CarIdling);
  sounds.playSE("thrice");
  // The length is cut to whole milliseconds, which loses less than 3 over three plays, so 5 ms on
  // either side of the end is margin enough.
  game.pass(3 * pass - 5);
  EXPECT_TRUE(thrice.isPlaying());
  game.pass(10);
  EXPECT_FALSE(thrice.isPlaying());

  EXPECT_TRUE(thrice.isLoaded());
  sounds.no_play_del_all();
  EXPECT_FALSE(thrice.isLoaded());
  EXPECT_TRUE(sounds.findSE(SoundMaster::SELOOP_CarIdling)->isPlaying());
}

// ---- The small helpers ----

TEST(FrameCounterTest, CallsBackOneStepAfterItsCountAndMayBeRestartedFromThere) {
  FrameCounter counter;
  std::vector<int> calledAt;
  int step = 0;
  // The callback replaces itself while it runs and must still reach its last line. Steps 1, 4, 5
  // and 6 count, as 2 and 3 are paused, so a count of 3 calls back on the fourth, at 6. The count
  // of 0 calls at 7, and a start without arguments repeats it at 9.
  counter._start(3, [&] {
    counter._start(0, [&] { calledAt.push_back(-step); });
    calledAt.push_back(step);
  });
  for (step = 1; step <= 10; ++step) {
    if (step == 2) counter._pause();
    if (step == 4) counter._resume();
    if (step == 9) counter._start();
    counter.play_loop();
  }
  EXPECT_THAT(calledAt, ElementsAre(6, -7, -9));
  EXPECT_FALSE(counter.isActive());
}

TEST_F(Shell, TheBoxTestCutsEdgesTowardsZeroAndCountsThemIn) {
  // The right edge 10.7 + 10.2 = 20.9 becomes 20 and the top -3.5 becomes -3; points on these
  // edges are inside, and one unit beyond is outside.
  const auto& zone = main.add<rt::Shape>(rt::Rect{10.7, -3.5, 10.2, 10}, 0);
  for (const auto& [x, y, inside] :
       {std::tuple(10, -3, true), std::tuple(20, 6, true), std::tuple(9, 0, false), std::tuple(21, 0, false),
        std::tuple(15, -4, false)}) {
    EXPECT_EQ(MyFuncs::hitTestMCPoint(main, zone, x, y), inside) << x << ", " << y;
  }
}

TEST_F(Shell, OneDepthSortOrdersTheGroupAndMovesNothingElse) {
  std::string ys = "1234";
  // Starting from sorted text, the loop covers all 24 orders. Group members alternate with
  // lettered children outside the group, whose places must stay the same.
  do {
    const auto parent = rt::make<rt::Clip>();
    std::vector<rt::DisplayObject*> group;
    for (const char y : ys) {
      group.push_back(&parent->addNamed<rt::Clip>({y}));
      group.back()->setY(y);
      parent->addNamed<rt::Clip>({static_cast<char>('a' + group.size() - 1)});
    }
    DepthSort::sortY(group, *parent);
    std::string order;
    for (const auto& child : parent->children()) order += child->name();
    EXPECT_EQ(order, "1a2b3c4d") << ys;
  } while (std::ranges::next_permutation(ys).found);
}

TEST_F(Shell, OnlyLinksWithASchemeOtherThanFileAreOpened) {
  // The file scheme is refused in any mix of case and with a space before it. A colon after a
  // slash or after a single drive letter does not make a scheme.
  for (const char* link : {"https://example.com/a?b=$(c)", "file:///etc/passwd", "FiLe:a", " file:a",
                           "/bin/sh", "a/b:c", "C:\\a.exe", "--help", "", "market://details?id=a"}) {
    MyUtil::webOpen(link);
  }
  EXPECT_THAT(game.machine.device.openedLinks,
              ElementsAre("https://example.com/a?b=$(c)", "market://details?id=a"));
}

TEST_F(Shell, NumbersAndTexts) {
  EXPECT_EQ(MyUtil::numberFormat(999), "999");
  EXPECT_EQ(MyUtil::numberFormat(1'200'000), "1,200,000");
  EXPECT_EQ(MyUtil::numberFormat(-100'000.5), "-100,000.5");
  // Spaces, carriage returns and line feeds go from both ends; a tab is kept and stops the
  // trimming.
  EXPECT_EQ(MyUtil::trim(" \r\n\ta b \n"), "\ta b");
  EXPECT_EQ(MyUtil::trim(" \r\n"), "");

  std::set<int> rolls;
  for (int i = 0; i < 200; ++i) rolls.insert(MyUtil::xGetRandom(-1, 2));
  EXPECT_THAT(rolls, ElementsAre(-1, 0, 1, 2));
}

}  // namespace
}  // namespace vorlo
