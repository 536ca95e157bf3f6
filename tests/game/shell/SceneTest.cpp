/*
 * Drives scene changes, suspensions and popups through a whole game session and checks them by
 * exact frame counts and by the order of events. The game's scenes are replaced by diary scenes,
 * whose lifecycle methods append lines to one shared list that tests read and empty in steps.
 * Launching comes before registering the scene builders, because the controller belongs to the
 * launched game; frames are then run until the controller says that the scene has started. The
 * popup tests begin at the settled title and step its loop directly, without running frames.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "game/lib/SoundMaster.h"
#include "game/system/AdManager.h"
#include "game/system/MyClickManager.h"
#include "game/system/MySqlLite.h"
#include "game/system/SceneController.h"
#include "game/user_interface/PopUpScene.h"
#include "game/user_interface/TimelinePopUp.h"
#include "harness/GameSession.h"
#include "runtime/display/Shape.h"

namespace vorlo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Diary = std::vector<std::string>;

/// Writes down all that happens to it.
class DiaryScene : public PopUpScene {
 public:
  DiaryScene(Main& main, std::string title, Diary& diary)
      : PopUpScene(main, "SplashScene"), title_(std::move(title)), diary_(diary) {
    note("made");
    // It never unregisters this, as a careless scene would not.
    main.myClickManager->addEventListener(addNamed<rt::Shape>("button", rt::Rect{0, 0, 99, 99}, 0),
                                          [this] { note("tap"); });
  }

  void _start() override { note("start"); }
  // Popups advance here and nowhere else in this class, which lets the popup tests step them by
  // hand.
  void play_loop() override { stepPopUps(); }
  void _remove() override { note("remove"); }
  void _delete() override { note("delete"); }
  void _taiki() override { note("taiki"); }
  void _fukki() override { note("fukki"); }
  void _active() override { note("active"); }
  void _chudan() override {
    note("chudan");
    throw std::runtime_error("must not stop the suspension");
  }

  using PopUpScene::addPopUp;

 private:
  void note(const std::string& what) { diary_.push_back(title_ + " " + what); }

  std::string title_;
  Diary& diary_;
};

class Scenes : public testing::Test {
 protected:
  void start(const rt::DeviceFacts& device = platform::linuxDesktop()) {
    game.machine.device.setFacts(device);
    game.launch();
    for (const auto& [sceneClass, title] :
         {std::pair(SceneClass::TitleScene, "title"), std::pair(SceneClass::DataScene, "data"),
          std::pair(SceneClass::GameScene, "game")}) {
      // The build time is read when a scene is built, so a test can slow a later change after
      // registering.
      scenes().registScence(sceneClass, [this, title = title] {
        game.machine.clock.advance(buildTime);
        return rt::make<DiaryScene>(game.main(), title, diary);
      });
    }
  }
  void startAtTitle(const rt::DeviceFacts& device = platform::linuxDesktop()) {
    start(device);
    settle();
    diary.clear();
  }
  /// Runs until the curtain starts to open, and counts the frames.
  int settle() {
    int frames = 0;
    // The limit ends the loop when a change never finishes; a start already reported gives 0
    // frames.
    for (; !scenes().is_start() && frames < 500; ++frames) game.run();
    return frames;
  }
  SceneController& scenes() { return *game.main().sceneController; }
  Diary happened() { return std::exchange(diary, {}); }

  // Declared before the game and so destroyed after it: scenes hold a reference to it and may
  // still write during the teardown.
  Diary diary;
  rt::Millis buildTime = 0;
  harness::GameSession game;
};

TEST_F(Scenes, TheSplashLeadsToTheTitleThroughTheShortGate) {
  start();
  game.pass(1499);
  EXPECT_TRUE(game.find("Main.qf_splash"));
  game.pass(1);
  EXPECT_FALSE(game.find("Main.qf_splash"));
  EXPECT_EQ(settle(), 8);
  EXPECT_THAT(happened(), ElementsAre("title made", "title start"));
  game.run(6);
  EXPECT_FALSE(game.find("Main.loading"));
}

TEST_F(Scenes, AReplaceSwapsOnFrameTenAndOpensOnceFramesAreSteady) {
  startAtTitle();
  scenes().toScene(SceneClass::GameScene);
  // Seven frames bring only the removal; the eighth deletes the old scene and then builds the new
  // one.
  game.run(7);
  EXPECT_THAT(happened(), ElementsAre("title remove"));
  game.run();
  EXPECT_THAT(happened(), ElementsAre("title delete", "game made"));
  EXPECT_EQ(game.part("Main.loading").currentFrame(), 11);
  EXPECT_EQ(settle(), 17 - 8);

  // The clock jumps 900 ms during the build, so the wait for steady frames starts over and the
  // change takes 34 frames instead of 17.
  buildTime = 900;
  scenes().toScene(SceneClass::GameScene);
  EXPECT_EQ(settle(), 2 * 17) << "a slow scene costs a fresh window";

  buildTime = 0;
  game.main().setFps(30);
  scenes().toScene(SceneClass::GameScene);
  // 17 frames at 24 a second and 21 at 30 are both about 0.7 seconds: the change does not take a
  // fixed number of frames.
  EXPECT_EQ(settle(), 21);
}

TEST_F(Scenes, AWaitingSceneComesBackAsItWas) {
  startAtTitle();
  IFScene* title = game.scene();
  scenes().addScene(SceneClass::DataScene);
  settle();
  EXPECT_EQ(title->parent(), nullptr);
  scenes().addScene(SceneClass::GameScene);
  settle();
  // The title and the data scene are both waiting by now, and a further one is refused.
  EXPECT_THROW(scenes().addScene(SceneClass::GameScene), std::logic_error);

  diary.clear();
  for (int i = 0; i < 2; ++i) {
    scenes().toTaikiFukki();
    settle();
  }
  EXPECT_THAT(happened(), ElementsAre("game remove", "game delete", "data fukki", "data remove",
                                      "data delete", "title fukki"));
  // The same object as at the start, with the listener from its constructor still working; a
  // rebuilt title would have noted "made".
  EXPECT_EQ(game.scene(), title);
  game.finger.tap("/button");
  EXPECT_THAT(happened(), ElementsAre("title tap"));
}

TEST_F(Scenes, NoTouchReachesASceneDuringAChange) {
  startAtTitle();
  int outsideTaps = 0;
  game.run(10);
  game.finger.press({50, 50});
  game.runtime().pointerReleased({50, 50});  // its callback is still to come
  // Only the first request counts: the next two fall into the running change and are ignored, so
  // the data scene is made once and nobody returns.
  scenes().addScene(SceneClass::DataScene);
  scenes().addScene(SceneClass::DataScene);
  scenes().toTaikiFukki();
  auto& outside = game.main().add<rt::Shape>(rt::Rect{200, 0, 99, 99}, 0);
  game.main().myClickManager->addEventListener(outside, [&] { ++outsideTaps; });
  game.finger.tap({250, 50});
  // The tapped shape belongs to Main and not to a scene, so the change does not block it.
  EXPECT_EQ(outsideTaps, 1);

  while (!scenes().is_start()) {
    EXPECT_FALSE(game.finger.canTap("/button"));
    game.run();
  }
  EXPECT_THAT(happened(), ElementsAre("title taiki", "data made", "data start"));
}

TEST_F(Scenes, ALongAbsenceAtAnyMomentOfAChangeLeavesOnlyANewTitle) {
  for (const bool returning : {false, true}) {
    // 25 frames reach past the 17 that a replacement takes, so the absence strikes before, at and
    // after the swap.
    for (int frames = 0; frames < 25; ++frames) {
      SCOPED_TRACE(frames);
      start();
      settle();
      scenes().addScene(SceneClass::DataScene);
      if (returning) {
        settle();
        scenes().toTaikiFukki();
      }
      game.run(frames);
      game.suspend(900);
      settle();

      const Diary all = happened();
      const auto times = [&](const char* what) {
        return std::ranges::count_if(all, [&](const auto& line) { return line.ends_with(what); });
      };
      // The counts allow one removal and one deletion for each scene but the last. With title,
      // data and a new title made, that is two of each; if data was never built, one.
      EXPECT_EQ(times("remove"), times("made") - 1);
      EXPECT_EQ(times("delete"), times("made") - 1);
      EXPECT_EQ(all.back(), "title start");
      EXPECT_EQ(scenes().getTaikiScene(), nullptr);
      EXPECT_EQ(std::ranges::count_if(game.main().children(),
                                      [](const auto& child) { return dynamic_cast<IFScene*>(child.get()); }),
                1);
    }
  }
}

TEST_F(Scenes, EveryChangeRefreshesTheBackup) {
  startAtTitle();
  const auto backup = std::filesystem::path(game.saveFolder.path()) / "vorlo3DB_BACKUP.db";
  // Removed first, so that finding it again proves that it was written since.
  ASSERT_TRUE(std::filesystem::remove(backup));
  game.main().saveSoundNGFlg(true);
  scenes().addScene(SceneClass::DataScene);
  settle();
  EXPECT_TRUE(std::filesystem::exists(backup));
}

// ---- The application's life ----

TEST_F(Scenes, TheVisibleAreaFollowsThePhonesShape) {
  // The 640 by 1120 stage grows along one side to match the device: 640 * 1920 / 1080 gives 1137,
  // and half of the extra 17 is the shift of -8. Extreme shapes shift by less than half: 265 extra
  // rows give -100, not -132, and 480 extra columns give -120, not -240.
  const std::pair<rt::DeviceFacts, std::array<int, 4>> cases[]{
      {platform::linuxDesktop(), {640, 1120, 0, 0}},
      {platform::androidPhone(1080, 1920), {640, 1137, 0, -8}},
      {platform::iosPhone(1125, 2436), {640, 1385, 0, -100}},
      {platform::iosPhone(1536, 2048), {840, 1120, -100, 0}},
      {platform::androidPhone(1000, 1000), {1120, 1120, -120, 0}},
  };
  for (const auto& [device, expected] : cases) {
    start(device);
    const Main& main = game.main();
    EXPECT_EQ((std::array{main.displayWidth, main.displaynHeight, main.stdX, main.stdY}), expected);
  }
}

TEST_F(Scenes, AShortAbsenceResumesInPlaceAndALongOneAtTheTitle) {
  startAtTitle();
  SoundMaster& sounds = *game.main().soundMaster;
  sounds.playBGM(SoundMaster::BGM_Main2);
  game.main().setFps(30);
  game.run(30);
  const double position = sounds.findBGM(SoundMaster::BGM_Main2)->positionMs();

  game.runtime().activated.emit();
  EXPECT_THAT(diary, IsEmpty());
  game.suspend(899);
  EXPECT_THAT(happened(), ElementsAre("title chudan", "title active"));
  EXPECT_EQ(game.runtime().frameRate(), 30);
  EXPECT_NEAR(sounds.findBGM(SoundMaster::BGM_Main2)->positionMs(), position, 1);

  game.runtime().deactivated.emit();
  EXPECT_EQ(game.runtime().frameRate(), 0);
  // 800 seconds here and 100 below reach the limit of 900 together; counted from the second
  // deactivation, the scene would only resume.
  game.pass(800'000);
  game.suspend(100);  // a second deactivation does not start the count again
  EXPECT_THAT(happened(), ElementsAre("title chudan", "title remove"));
  EXPECT_EQ(sounds.nowBGM(), "");
}

TEST_F(Scenes, OnlyItsEndResumesFromAnAdHoweverLongItTook) {
  startAtTitle(platform::iosPhone());
  game.main().adManager->_videoStart();
  // Far beyond the 900 seconds that end an ordinary absence, yet the game stays suspended until
  // the ad reports its end.
  game.suspend(5000);
  EXPECT_TRUE(game.main().chudanFlg);
  game.main().adManager->_videoEnd();
  EXPECT_THAT(happened(), ElementsAre("title chudan", "title active"));
  EXPECT_EQ(game.machine.device.ambientAudioRequests, 2);
}

TEST_F(Scenes, AndroidEndsAnApplicationLeftInTheBackground) {
  for (const auto& [underAd, allowedSec] : {std::pair(false, 900), std::pair(true, 1800)}) {
    startAtTitle(platform::androidPhone());
    game.suspend(800);
    // 2000 seconds in the foreground exceed both limits, so the earlier absence must have stopped
    // counting.
    game.pass(2'000'000);
    ASSERT_TRUE(game.isRunning()) << "the watchdog sleeps in the foreground";

    underAd ? game.main().adManager->_videoStart() : game.runtime().deactivated.emit();
    int seconds = 0;
    for (; game.isRunning() && seconds < 2000; ++seconds) game.pass(1000);
    EXPECT_GE(seconds, allowedSec);
    EXPECT_LE(seconds, allowedSec + 10);
    EXPECT_EQ(game.runtime().exitCode(), 0);
  }
}

TEST_F(Scenes, TheSoundSettingAndTheTimeOfLeavingOutliveTheRun) {
  startAtTitle();
  game.main().saveSoundNGFlg(true);
  game.pass(5000);
  start();
  EXPECT_EQ(game.main().so->integer("lastAppData"), game.machine.clock.date() / 1000);
  EXPECT_EQ(game.main().so->integer("ini"), 1);

  SoundMaster& sounds = *game.main().soundMaster;
  sounds.playSE(SoundMaster::SE_Stamp);
  // The saved mute already silences effects, while the flag turns true only by the time the title
  // has started.
  EXPECT_EQ(sounds.findSE(SoundMaster::SE_Stamp)->volume(), 0);
  EXPECT_FALSE(game.main().soundNGFlg);
  settle();
  EXPECT_TRUE(game.main().soundNGFlg);
}

// ---- Popups ----

struct PlainPopUp : PopUp {
  PlainPopUp(Main& main, PopUpScene& scene, double seconds, FadeType fade)
      : PopUp(main, scene, "SplashScene", seconds, seconds, fade) {}

  void call_toHaimen() override { notices += "behind "; }
  void toSaizenmen() override { notices += "front "; }

  std::string notices;
};

struct DrawnPopUp : TimelinePopUp {
  DrawnPopUp(Main& main, PopUpScene& scene) : TimelinePopUp(main, scene, "ItemGetPop") {}
};

class PopUps : public Scenes {
 protected:
  PopUps() { startAtTitle(); }

  DiaryScene& scene() { return dynamic_cast<DiaryScene&>(*game.scene()); }
  PlainPopUp& add(double seconds = 0.5, PopUp::FadeType fade = PopUp::FADE_TYPE_ALL) {
    return scene().addPopUp<PlainPopUp>(game.main(), scene(), seconds, fade);
  }
  void step(int steps) {
    for (int i = 0; i < steps; ++i) scene().play_loop();
  }
  int stepsUntil(const PopUp& popup, PopUp::Stat stat) {
    int steps = 0;
    for (; popup.stat != stat && steps < 100; ++steps) step(1);
    return steps;
  }
};

TEST_F(PopUps, PhasesLastTheirSecondsAtThePresentFrameRate) {
  // A phase lasts its seconds times the frame rate, rounded up: 0.3 * 24 = 7.2 becomes 8 steps.
  for (const auto& [seconds, fps, steps] :
       {std::tuple(0.3, 24, 8), std::tuple(0.5, 24, 12), std::tuple(1.0, 30, 30)}) {
    game.main().setFps(fps);
    PopUp& popup = add(seconds);
    popup._open();
    EXPECT_EQ(stepsUntil(popup, PopUp::STAT_OPENED), steps);
    popup._close();
    EXPECT_FALSE(popup._isActive());
    EXPECT_EQ(stepsUntil(popup, PopUp::STAT_CLOSED), steps);
    EXPECT_FALSE(popup.visible());
    EXPECT_EQ(popup.x(), 5000);
  }
}

TEST_F(PopUps, EachFadeTypeFadesItsOwnPhasesAndAnEarlyCloseCountsOn) {
  // The phase is 12 steps long, so three steps open to 3/12 = 0.25. Closing carries on from 3
  // instead of starting over: three more make 6/12, an alpha of 0.5, and six remain. A phase that
  // does not fade stays at 1.
  for (const auto& [fade, opening, closing] :
       {std::tuple(PopUp::FADE_TYPE_ALL, 0.25, 0.5), std::tuple(PopUp::FADE_TYPE_OPEN, 0.25, 1.0),
        std::tuple(PopUp::FADE_TYPE_CLOSE, 1.0, 0.5), std::tuple(PopUp::FADE_TYPE_CANCEL, 1.0, 1.0)}) {
    PopUp& popup = add(0.5, fade);
    popup._open();
    step(3);
    EXPECT_DOUBLE_EQ(popup.alpha(), opening);
    popup._close();
    step(3);
    EXPECT_DOUBLE_EQ(popup.alpha(), closing);
    EXPECT_EQ(stepsUntil(popup, PopUp::STAT_CLOSED), 6);
  }
}

TEST_F(PopUps, ATimelinePopUpShowsItsFramesInStep) {
  PopUp& popup = scene().addPopUp<DrawnPopUp>(game.main(), scene());
  std::vector<int> frames;
  std::vector<std::size_t> changesAt;
  // Notes how many frames had been recorded at each change. Opening is reported at once, at 0;
  // opened comes during the thirteenth step, before its frame is recorded, at 12. Closing and
  // closed follow at 15 and 20 in the same way.
  const auto changes = popup.statChanged.listen([&](PopUp::Stat) { changesAt.push_back(frames.size()); });
  const auto watch = [&](int steps) {
    for (int i = 0; i < steps; ++i) {
      step(1);
      frames.push_back(popup.currentFrame());
    }
  };
  popup._open();
  watch(15);
  popup._close();
  watch(8);
  EXPECT_EQ(frames, (std::vector{2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                 14, 15, 15, 16, 17, 18, 19, 20, 21, 22, 22}));
  EXPECT_THAT(changesAt, ElementsAre(0, 12, 15, 20));
  EXPECT_FALSE(popup.visible());
}

TEST_F(PopUps, TheStackTellsWhoIsCoveredAndWhoIsUncovered) {
  // The stack follows the order of adding, not of opening. Middle opens beneath front and is told
  // that it is behind; closing front uncovers middle, while back stays covered and hears nothing
  // more.
  PlainPopUp &back = add(), &middle = add(), &front = add();
  scene().openPopUp(back);
  scene().openPopUp(front);
  scene().openPopUp(middle);
  step(12);
  scene().closePopUp(front);
  step(12);
  EXPECT_EQ(back.notices, "behind ");
  EXPECT_EQ(middle.notices, "behind front ");
  EXPECT_EQ(front.notices, "");
}

}  // namespace
}  // namespace vorlo
