/*
 * Checks the game's own web advertising: frames, the full-screen page, the wall and the
 * interstitial clip. The tests play the browser, setting a page title and emitting completed,
 * failed or navigating on a web view, and then look at its viewport, its loads and the game's
 * display flags. The helpers act on whichever view is newest at the call, so the game must have
 * made one by then.
 */
#include "game/lib/InterAdMC.h"
#include "game/services/ServicesFixture.h"
#include "game/system/SceneController.h"
#include "game/system/ads/Appjisha.h"
#include "game/system/ads/Zengamen.h"
#include "runtime/Records.h"

namespace vorlo {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

class HouseAd : public ServicesFixture {
 protected:
  void launchOn(int screenWidth, int screenHeight) {
    game.machine.device.setFacts(platform::androidPhone(screenWidth, screenHeight));
    game.launchToTitle();
  }
  /// The web view that was made last.
  platform::StandInWebView& view() const { return *game.machine.services.webViews.newest; }
  void complete(const std::string& title) {
    view().pageTitle = title;
    view().completed.emit();
  }
  // True means that the navigation inside the view was cancelled; whether the link was then opened
  // outside is told by openedLinks.
  bool leavesTheView(const std::string& link) {
    rt::Navigation navigation{link};
    view().navigating.emit(navigation);
    return navigation.cancelled;
  }
  static void tick(Ad& ad, int seconds) {
    while (seconds-- > 0) ad.tick();
  }
};

TEST_F(HouseAd, NoneShowsAsTheGameIsShipped) {
  game.launchToTitle();
  ads().interAdMC->setHouchiOn(true);
  ads().interAdMC->setChudanFukkiOn(true);
  // This is 61 seconds at 24 frames each, followed by a resume: with checkOKFlg left alone,
  // neither trigger switched on above shows anything.
  game.run(61 * 24);
  game.suspend(5);
  EXPECT_FALSE(ads().sinsaCheck());
  EXPECT_FALSE(ads()._is_disp_interAdMC());
  EXPECT_FALSE(ads().jishaZengamen);
  EXPECT_THAT(view().loads, IsEmpty());
}

TEST_F(HouseAd, AFrameLoadsFailsAndRecoversThroughItsRetry) {
  launchOn(640, 1385);
  EXPECT_THROW(Ad(game.main(), ads(), "", 29, 1, 1), std::invalid_argument);
  ads().ad_id = "a&b";
  Ad& ad = ads().addFotter();
  ad.StartFlg = ad.timerFlg = true;
  tick(ad, 60);
  ASSERT_EQ(view().loads.size(), 1u);
  EXPECT_THAT(
      view().location(),
      StartsWith("http:///ad/vorlo3/"
                 "vorlo3_fotter.php?app_id=0&s_h=1120&s_w=640&d_h=1385&d_w=640&v_no=1.0.0&airVer=1&xram="));
  EXPECT_THAT(view().location(), EndsWith("&ad_id=a%26b"));

  view().failed.emit();
  // This completion follows the failed load and must not count; ten ticks later the retry is under
  // way and its completion does.
  complete("The browser's error page");
  EXPECT_FALSE(ads().sinsaCheck());
  tick(ad, 10);
  complete("Ad");
  EXPECT_TRUE(ad.is_start());
  EXPECT_TRUE(ads().sinsaCheck());
  // The figures agree with a stage of 1120 centred on a screen of 1385: half of the spare 265, cut
  // to 132, plus 1120 - 100 gives 1152.
  EXPECT_EQ(view().viewport, (rt::Rect{0, 1152, 640, 100}));

  game.runtime().deactivated.emit();
  EXPECT_EQ(view().viewport.y, -2000);
  game.runtime().activated.emit();
  EXPECT_EQ(view().viewport.y, 1152);
}

TEST_F(HouseAd, AFramesLinksLeaveOnlyPastTheBlockedListAndNeverForAFile) {
  game.launchToTitle();
  ads().addIcon();
  complete("Ad");
  EXPECT_FALSE(leavesTheView("http://shop.test/")) << "there is no list yet";
  // The frame was up before this list was written, so the list has to be looked up afterwards,
  // when a link is followed. The entry with spaces must match tracker without them, and the empty
  // entry must not match every address, or the shop link would stay inside.
  rt::Record record("ng_ad_string");
  record.setList("ngArray", {" tracker ", ""});
  record.flush();
  EXPECT_FALSE(leavesTheView("http://tracker.test/"));
  EXPECT_TRUE(leavesTheView("http://shop.test/"));
  EXPECT_TRUE(leavesTheView("file:///etc/passwd"));
  EXPECT_THAT(openedLinks, ElementsAre("http://shop.test/"));
}

TEST_F(HouseAd, TheFullScreenJudgesItsPageByTheTitle) {
  game.launchToTitle();
  for (const auto& [title, shown] : {std::pair{"Games", true},
                                     {"Not Found", true},
                                     {"404", true},
                                     {"", false},
                                     {"Error 404", false},
                                     {"Page Not Found", false}}) {
    ads().useJishaZengamen();
    ads().jishaZengamen->_start();
    complete(title);
    // Longer than the three seconds after which the next test sees a silent page given up, so an
    // accepted page must outlast that limit.
    game.pass(4000);
    EXPECT_EQ(ads()._is_disp_jishaZengamen(), shown) << title;
    ads().jishaZengamen->adZengamen._chudan();  // with its web view or without
    ads().jishaZengamen->adZengamen._onActive();
    ads()._stop_jishaZengamen();
  }
}

TEST_F(HouseAd, TheFullScreenGivesUpOnASlowPageAndClosesOnAPress) {
  game.settings.adClickHost = "clicks.test";
  game.launchToTitle();
  ads().useJishaZengamen();
  ads().jishaZengamen->_start();
  game.pass(3000);
  EXPECT_FALSE(ads()._is_disp_jishaZengamen());

  ads().jishaZengamen->_start();
  complete("Games");
  EXPECT_EQ(view().viewport, (rt::Rect{80, 438, 480, 400}));
  EXPECT_FALSE(leavesTheView("http://clicks.test/1"));
  EXPECT_TRUE(leavesTheView("http://shop.test/"));
  game.finger.tap("Main.jishaZengamen.ad_waku.close_btn");
  EXPECT_FALSE(ads()._is_disp_jishaZengamen());
}

TEST_F(HouseAd, TheWallFitsTheScreenAndAsksAgainOnlyAfterAFailure) {
  launchOn(900, 2000);
  for (const char* title : {"", "Games"}) {
    ads()._start_jishaWall();
    complete(title);
    game.finger.tap("Main.jishaWall.close_btn");
    EXPECT_FALSE(ads()._is_disp_jishaWall());
  }
  ads()._start_jishaWall();
  // Three starts make two loads: the empty title counts as a failure and the page is asked for
  // again, while the page titled Games is kept for the third start.
  EXPECT_EQ(view().loads.size(), 2u);
  EXPECT_THAT(view().location(),
              StartsWith("http:///prof/index_ver3.php?app_id=0&v_no=1.0.0&width=620&height=1160&"));
  EXPECT_EQ(view().viewport, (rt::Rect{10, 30, 620, 1160}));

  ads()._videoStart();
  EXPECT_FALSE(game.machine.services.webViews.newest);
}

TEST_F(HouseAd, BehindAnOpenGateTheInterstitialComesWhenIdleOnAResumeAndAtTheThirdChange) {
  game.launchToTitle();
  InterAdMC& clip = *ads().interAdMC;
  const auto closeIfShown = [&] {
    if (!clip.dispFlg) return false;
    game.finger.tap("Main.interAdMC.close_btn");
    return !clip.dispFlg;
  };
  ads().checkOKFlg = true;
  clip.setHouchiDispSec(2);
  clip.setHouchiOn(true);
  game.run(40);
  game.finger.tap(rt::Point{5, 600});
  // Two seconds are 48 frames. The 40 before the touch and these 40 would pass that together, so
  // nothing may show until the next 10 bring the count since the touch to about 50.
  game.run(40);
  EXPECT_FALSE(closeIfShown()) << "the touch started the count again";
  game.run(10);
  EXPECT_TRUE(closeIfShown());
  clip.setHouchiOn(false);

  clip.setChudanFukkiOn(true);
  game.suspend(5);
  EXPECT_TRUE(closeIfShown());

  clip.setSceneChangeOn(true);
  // Two changes pass freely; the third is held until the clip is closed, and the title starts
  // after that.
  for (const bool held : {false, false, true}) {
    game.main().sceneController->toScene(SceneClass::TitleScene);
    game.run(72);
    EXPECT_EQ(game.isSceneStarted("TitleScene"), !held);
    EXPECT_EQ(closeIfShown(), held);
  }
  game.awaitScene("TitleScene");
}

TEST_F(HouseAd, ASceneChangeVideoThatIsCancelledDoesNotComeAgain) {
  game.launchToTitle();
  ads().useInterMovie();
  ads().interAdMC->setSceneChangeOn(true);
  ads().interAdMC->setSceneChangeDispCnt(1);
  game.main().sceneController->toScene(SceneClass::TitleScene);
  game.await("the video", [&] { return game.finger.canTap("Overlay.StandInVideo.cancel_btn"); });
  EXPECT_FALSE(game.isSceneStarted("TitleScene"));
  game.finger.tap("Overlay.StandInVideo.cancel_btn");
  game.awaitScene("TitleScene");
  // There is a single showVideo in the whole test: cancelling lets the held scene change go on
  // instead of offering the video for it again.
  EXPECT_EQ(std::ranges::count(adCalls, "showVideo"), 1);
}

}  // namespace
}  // namespace vorlo
