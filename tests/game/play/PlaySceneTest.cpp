/*
 * Plays the game scene with a bare stage in place of a real one, so that scrolling, items,
 * pop-ups, hints, results and ads can be checked on their own. The fixture registers a TestStage
 * under a stage number and enters it; the scene then drives the stage, which counts its steps and
 * notes drops and steering for the tests to read. Tests act through taps, or emit the stage's
 * `ended` signal to bring on a result. Expected frame counts follow the scene's timings.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "game/lib/BitmapDataMaster.h"
#include "game/lib/Pro.h"
#include "game/scenes/play/GameScene.h"
#include "game/scenes/play/ItemCtrl.h"
#include "game/system/AdManager.h"
#include "game/system/SceneController.h"
#include "game/system/StatusManager.h"
#include "game/vorlostage/StageRegistry.h"
#include "harness/GameSession.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"

namespace vorlo {
namespace {

using testing::ElementsAre;

constexpr int kLastStage = 30;

/// A bare floor that notes what the scene does to it.
class TestStage : public rt::Clip, public IFVorloStage {
 public:
  explicit TestStage(const rt::Rect& area) { add<rt::Shape>(area, 0xffffff); }

  rt::Clip& clip() override { return *this; }
  void _start() override {}
  // A count that stands still shows that the scene has frozen the stage.
  void play_loop() override { ++steps; }
  void _remove() override {}
  // Measured in the parent's coordinates, so it moves with the stage as it scrolls; the stage must
  // have a parent by then.
  rt::Rect getDisplayArea() override { return bounds(*parent()); }
  // Notes the drop whether or not it is accepted; takesItems decides the answer the scene gets.
  bool useItem(int, int x, int y) override {
    drops.push_back({static_cast<double>(x), static_cast<double>(y)});
    return takesItems;
  }
  void ctrl_left() override { steering += 'L'; }
  void ctrl_right() override { steering += 'R'; }
  int STAGE_FPS() const override { return 30; }
  /// An item whose icon another stage drew.
  Promises promises() const override { return {.items = {"MARAKASU"}}; }

  int steps = 0;
  bool takesItems = false;
  std::vector<rt::Point> drops;
  std::string steering;
};

class PlayScene : public testing::Test {
 protected:
  // Registers the stage before the scene asks for it. Called again, it replaces the previous
  // entry, so one test can go through several display areas.
  void enter(int customNo = 0, double left = -120, double right = 760) {
    entry.emplace(customNo, [=](Main&, GameScene&) {
      return rt::make<TestStage>(rt::Rect{left, -100, right - left, 1320});
    });
    game.enterStage(customNo);
    game.run(20);
  }

  GameScene& scene() { return *game.playScene(); }
  // Throws std::bad_cast if the scene holds another kind of stage.
  TestStage& stage() { return dynamic_cast<TestStage&>(scene().stage()); }
  bool shows(std::string_view path) { return game.part(path).shown(); }
  bool isLeaving() { return !game.main().sceneController->is_start(); }
  void awaitPopUp(const char* name) {
    game.await(name, [&] { return game.isPopUpOpen(name); });
  }
  // Waits until the part can be tapped, since a tap during an animation could miss it.
  void tapWhenReady(const char* path) {
    game.await(path, [&] { return game.finger.canTap(path); });
    game.finger.tap(path);
  }
  void openMenu() {
    tapWhenReady("/header_mc.menu_btn");
    awaitPopUp("MenuPop");
  }
  void openHints() {
    openMenu();
    game.finger.tap("MenuPop._in.hint_btn");
    awaitPopUp("HintPop");
  }

  // Declared before the game, so it is destroyed after it and the registration outlasts the scene
  // that uses it.
  std::optional<StageRegistry::Entry> entry;
  harness::GameSession game;
};

TEST_F(PlayScene, ArrowsLeadToEveryScreenOfTheDisplayArea) {
  struct Case {
    double left, right;
    std::vector<double> stops;  // the stage's x at each screen, from the left
  };
  // A screen is 640 wide with a margin of 120 on either side, and the outermost stop lies where
  // the area ends. A right edge of 1380 gives 1380 - 120 - 640 = 620, so the stop is -620 and not
  // -640; a left edge of -1500 gives 1500 - 120 = 1380.
  const Case cases[] = {
      {-120, 760, {0}},
      {-120, 1379, {0}},  // a pixel short of a second screen
      {-120, 1380, {0, -620}},
      {-760, 1400, {640, 0, -640}},
      {-1500, 760, {1380, 640, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.left << " to " << c.right);
    enter(0, c.left, c.right);
    // Returns false when the arrow is hidden, which ends the loops below; otherwise it scrolls one
    // screen and waits for the end. Neither arrow may show on the way.
    const auto scroll = [&](const char* arrow) {
      if (!shows(arrow)) return false;
      game.finger.tap(arrow);
      EXPECT_FALSE(shows("/left_btn") || shows("/right_btn"));
      game.await("the scroll's end", [&] { return !scene().isScrolling(); });
      return true;
    };
    while (scroll("/left_btn")) continue;
    // The stage now stands at its far left, so this is the first stop, and each scroll to the
    // right adds the next.
    std::vector<double> stops{stage().x()};
    while (scroll("/right_btn")) stops.push_back(stage().x());
    EXPECT_EQ(stops, c.stops);
  }
}

TEST_F(PlayScene, TheLockHidesTheArrowsButTheStageMayStillScroll) {
  enter(0, -760, 1400);
  scene().lockStageMove();
  // A direct call, as a stage would make it; the lock takes the arrows from the player and does
  // not stop this.
  scene().moveStage(1);
  game.run(30);
  EXPECT_EQ(stage().x(), -640);
  EXPECT_FALSE(shows("/left_btn"));
  scene().unlockStageMove();
  EXPECT_TRUE(shows("/left_btn"));
}

TEST_F(PlayScene, AFullBarRefusesAnItemUntilOneIsUsed) {
  enter();
  scene().setItemCtrl();
  // Five items fill the bar, and the second 1 takes a slot of its own.
  for (const int item : {1, 2, 1, 3, 4}) ASSERT_TRUE(scene().registGetItem(item, true));
  EXPECT_FALSE(scene().registGetItem(5));
  EXPECT_TRUE(shows("/itemMax_mc"));
  EXPECT_FALSE(scene().isAnyPopUpActive());
  game.run(60);
  EXPECT_FALSE(shows("/itemMax_mc"));

  const auto dragThirdSlot = [&] {
    game.finger.press(game.finger.aimAt("/itemCtrl._in.icon2"));
    game.finger.move({200.7, 500.7});
  };
  dragThirdSlot();
  game.runtime().pointerLeft();  // counts as a drop, which the stage refuses
  // The drop lands 75 above the finger and in whole pixels: 200.7 and 500.7 arrive as 200 and 425.
  EXPECT_THAT(stage().drops, ElementsAre(rt::Point{200, 425}));
  EXPECT_EQ(scene().itemCtrl.getItemNum(), 5);

  stage().takesItems = true;
  dragThirdSlot();
  game.finger.release({200, 500});
  EXPECT_TRUE(scene().registGetItem(5, true));
  // The dragged slot held item 1, and it is the first 1 in the bar that goes: 1, 2, 1, 3, 4
  // becomes 2, 1, 3, 4, and the new 5 joins at the end.
  EXPECT_THAT(scene().itemCtrl.items(), ElementsAre(2, 1, 3, 4, 5));
}

TEST_F(PlayScene, TheHoldPadSteersUntilTheFingerLiftsOrSlidesOff) {
  enter();
  scene().setAction1Ctrl();
  game.finger.hold("/action1Ctrl.left_btn", 3);
  game.run(2);
  game.finger.press(game.finger.aimAt("/action1Ctrl.right_btn"));
  game.run(2);
  game.finger.move({320, 400});
  game.run(2);
  // Three steps left while held and none after the lift, then two right and none once the finger
  // has slid off the button.
  EXPECT_EQ(stage().steering, "LLLRR");
}

TEST_F(PlayScene, APopupFreezesTheStageAndTheWaitForTheResult) {
  enter();
  // One clip plays deep inside the stage and the other is stopped, to show that freezing reaches
  // nested clips and that thawing does not start one that was at rest.
  auto& playing = stage().add<rt::Clip>().add<rt::Clip>("rays");
  auto& resting = stage().add<rt::Clip>("rays");
  resting.stop();
  scene().registGetItem(1);
  // The stage ends while the item's pop-up is open, so the wait for the result has to hold until
  // that is closed.
  stage().ended.emit(StageEvent::EVENT_GAMEOVER);
  game.run();
  const int frame = playing.currentFrame(), steps = stage().steps;
  game.run(50);
  game.finger.tap("ItemGetPop._in.close_btn");
  // The pop-up is still closing here, and the stage stays frozen until it has gone.
  game.run(5);
  EXPECT_EQ(playing.currentFrame(), frame);
  EXPECT_EQ(stage().steps, steps);

  game.await("the result", [&] { return game.popUp("GameoverPop")->_isActive(); });
  // The full wait is still to come after the pop-up closes; none of it ran out during the 50
  // frames.
  EXPECT_EQ(stage().steps - steps, 37);
  EXPECT_NE(playing.currentFrame(), frame);
  EXPECT_FALSE(resting.isPlaying());
  EXPECT_FALSE(game.main().stm->isStageClear(0));
}

TEST_F(PlayScene, TheLastStageKeepsItsFrameRateAndEndsWithTheTitleButton) {
  enter(kLastStage);
  EXPECT_EQ(game.runtime().frameRate(), 30);
  openMenu();
  // A pop-up runs at the game's own 24 frames a second, and the stage's 30 return once it has
  // closed.
  EXPECT_EQ(game.runtime().frameRate(), 24);
  game.finger.tap("MenuPop._in.close_btn");
  game.run(6);
  EXPECT_EQ(game.runtime().frameRate(), 30);

  game.main().stm->setHiscore(50);
  // Equalling the best score is not beating it: 50 changes nothing, and 51 sets the flag and is
  // stored at once.
  scene().addScore(50);
  EXPECT_FALSE(scene().hiscoreFlg());
  scene().addScore(1);
  EXPECT_TRUE(scene().hiscoreFlg());
  EXPECT_EQ(game.main().stm->hiscore(), 51);

  stage().ended.emit(StageEvent::EVENT_CLEAR);
  EXPECT_TRUE(game.main().stm->isStageClear(kLastStage));
  game.run(20);
  stage().ended.emit(StageEvent::EVENT_CLEAR);  // a repeat does not restart the wait
  // 20 and 16 make 36 frames, one short of the 37 that the wait takes from the first signal.
  game.run(16);
  EXPECT_FALSE(shows("/title_btn"));
  game.run();
  EXPECT_FALSE(scene().isAnyPopUpActive());
  game.finger.tap("/title_btn");
  EXPECT_EQ(game.runtime().frameRate(), 24);
  game.awaitScene("TitleScene");
}

TEST_F(PlayScene, ClearsAndRetriesShareTheCountdownAndARetryWaitsForItsInterstitial) {
  constexpr int kInterstitialClosed = 0;
  auto& ads = game.machine.services.bridge.ads;
  game.machine.device.setFacts(platform::iosPhone());
  enter(6);  // the sixth position, the first to count down from 3
  // A reference, so each check below reads the count as it stands then.
  const int& countdown = game.main().adManager->show_inter_count_step2;

  stage().ended.emit(StageEvent::EVENT_CLEAR);
  tapWhenReady("ClearPop.retry_btn");
  // 3 less one for the clear and one for the retry.
  EXPECT_EQ(countdown, 1);
  game.awaitScene("GameScene");

  // With none loaded the retry runs at once, and the next one tries again.
  stage().ended.emit(StageEvent::EVENT_GAMEOVER);
  tapWhenReady("GameoverPop.retry_btn");
  EXPECT_EQ(countdown, 1);
  EXPECT_TRUE(isLeaving());
  game.awaitScene("GameScene");

  // With an ad ready, the retry that is due shows it and the count goes back to 3, but the scene
  // stays until the ad reports that it has closed.
  ads.answers["isReadyInterstitialWithUnitId"] = true;
  openMenu();
  game.finger.tap("MenuPop._in.retry_btn");
  game.run(5);
  EXPECT_EQ(countdown, 3);
  EXPECT_FALSE(isLeaving());
  ads.report(kInterstitialClosed);
  game.run();
  EXPECT_TRUE(isLeaving());
  EXPECT_EQ(game.main().adManager->show_inter_count_step1, 6);
}

TEST_F(PlayScene, TheResultShowsOnlyTheCardsThatAreNew) {
  enter();
  StatusManager& progress = *game.main().stm;
  progress.setDataSceneInitFlg(1);
  // Card 1 is owned beforehand, so picking it up again is no news.
  progress.saveStageCollection(0, 1);
  for (const int index : {2, 1, 0, 2}) scene().addStageCollectionNo(index);
  stage().ended.emit(StageEvent::EVENT_CLEAR);
  // From 2, 1, 0, 2 the owned 1 and the second 2 drop out, and the rest keep the order in which
  // they were found.
  EXPECT_THAT(scene().collectionGetNoVector(), ElementsAre(2, 0));
  EXPECT_TRUE(progress.isStageCollectionRelesed(0, 2));

  tapWhenReady("ClearPop.collection_btn");
  EXPECT_EQ(game.part<rt::TextField>("ClearPop.collection_btn._in.cardNum_mc.num_text").text(), "2");
  awaitPopUp("CollectionPop");
}

TEST_F(PlayScene, AHintCostsOneTipHoweverOftenItsButtonIsTapped) {
  enter();
  game.main().adManager->setFreeTips(2);
  openHints();
  // Both taps are queued before either is handled.
  rt::Clip& button = game.part("HintPop._in.hint_btn0");
  // Emitted directly with no frame in between, so the first tap has not yet hidden the button when
  // the second comes.
  for (int tap = 0; tap < 2; ++tap) {
    button.pressed.emit({&button});
    button.released.emit({&button});
  }
  game.run();
  EXPECT_TRUE(shows("HintPop._in.hint0"));
  // 2 tips less 1: the second tap finds the hint already open.
  EXPECT_EQ(game.main().adManager->freeCanTipsCount, 1);
}

TEST_F(PlayScene, WithNoTipAndNoVideoTheHintStaysLocked) {
  // Set before the scene is entered, so no video is on offer at any point in it.
  game.machine.services.bridge.ads.answers["isReadyVideo"] = false;
  enter();
  openHints();
  game.finger.tap("HintPop._in.hint_btn0");
  awaitPopUp("AdMovieFailPop");
  EXPECT_FALSE(shows("HintPop"));
  EXPECT_FALSE(game.main().stm->isStageHintReleased(0, 0));
}

// Read on the frame that first shows it, the icon would stall that frame.
TEST_F(PlayScene, TheIconsOfTheStagesItemsAreRasterisedBehindTheCurtain) {
  // Launched first so that the listener is in place before the stage is entered and its pictures
  // are announced.
  game.launchToTitle();
  std::set<rt::PicturePtr> prepared;
  const rt::Subscription preparing = game.runtime().picturesWanted.listen([&](const auto& uses) {
    for (const rt::PictureUse& use : uses) prepared.insert(use.picture);
  });
  enter();
  const int maracas = game.main().pro->getItemNo("MARAKASU");
  // TestStage names this item in promises() and draws nothing of it, so the icon must have been
  // prepared from the promise.
  EXPECT_TRUE(prepared.contains(game.main().bitmapDataMaster->getItemIcon(maracas).picture()));
}

TEST_F(PlayScene, TheTutorialHoldsTheFirstPlayUntilItHasBeenWatched) {
  // Goes in by way of the title and the selected stage and not through enter(), so the tutorial
  // comes up as it does for a player.
  entry.emplace(0, [](Main&, GameScene&) { return rt::make<TestStage>(rt::Rect{-120, -100, 880, 1320}); });
  game.launchToTitle();
  game.main().stm->setSelectStageNo(0);
  game.main().sceneController->toScene(SceneClass::GameScene);
  game.awaitScene("GameScene");
  awaitPopUp("HowToPlayPop");
  const int steps = stage().steps;
  // For all this time the tutorial offers no way out, and the stage behind it takes no step.
  game.run(400);
  EXPECT_FALSE(shows("HowToPlayPop.close_btn") || shows("HowToPlayPop.close_btn2"));

  // The replay button appears once the cartoon has run through. The flag is still 0 then; closing
  // is what sets it.
  tapWhenReady("HowToPlayPop.replay_btn");
  EXPECT_EQ(game.main().stm->howToPlayFlg(), 0);
  EXPECT_EQ(stage().steps, steps);
  game.finger.tap("HowToPlayPop.close_btn2");
  EXPECT_EQ(game.main().stm->howToPlayFlg(), 1);
}

}  // namespace
}  // namespace vorlo
