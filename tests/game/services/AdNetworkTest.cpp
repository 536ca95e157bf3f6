/*
 * Plays the game against simulated ad and analytics SDKs and checks how banners, interstitials and
 * reward videos are requested, shown and ended. A test stores canned answers under the text of a
 * call, launches, and feeds status numbers back as the SDK would. What the game did is then read
 * from the recorded calls, the callbacks and the frame rate. Device facts and online parameters
 * must be in place before the launch they are to steer.
 */
#include "game/extensions/AdmobAdvert.h"
#include "game/extensions/UMeng.h"
#include "game/lib/VideoRewardsPlus.h"
#include "game/services/ServicesFixture.h"
#include "game/system/SceneController.h"
#include "runtime/display/TextField.h"

namespace vorlo {
namespace {

using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Eq;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr int kClosed = 0, kShown = 1, kShowFailed = 2, kVideoLoadFailed = 10, kBannerLoaded = 15,
              kBannerLoadFailed = 16;

class AdNetwork : public ServicesFixture {
 protected:
  void launchAs(rt::DeviceFacts device) {
    game.machine.device.setFacts(std::move(device));
    game.launchToTitle();
    adCalls.clear();
    analyticsCalls.clear();
  }
  void setInterstitialReady(const std::string& unit, bool ready) {
    sdk.ads.answers["isReadyInterstitialWithUnitId " + unit] = ready;
  }
  bool suspended() const { return game.runtime().frameRate() == 0; }
  /// For each of that many plays, "x" when an interstitial showed and "." when not.
  std::string countPlays(int position, int plays) {
    std::string shown;
    while (plays-- > 0) {
      shown += ads().countTowardsIntersitial(position, owner) ? 'x' : '.';
      // The close is reported whether or not an ad came up, so that a shown one is over before the
      // next play is counted.
      report(kClosed);
    }
    return shown;
  }
};

TEST_F(AdNetwork, AStatusReachesTheListenerOfItsNumberOnly) {
  game.launch();
  std::vector<int> heard;
  for (int what = 0; what <= 16; ++what) {
    AdmobAdvert::setListener(AdmobAdvert::Status{what}, [&heard, what] { heard.push_back(what); });
  }
  // A number in quotes is accepted and 12.7 is cut to 12, while the other five messages together
  // bring a single 0; 17 and -1 have no listener of their own.
  for (const char* level : {R"({"what":8})", R"({"what":"15"})", R"({"what":12.7})", R"({"what":17})",
                            R"({"what":-1})", "{}", "<html>", ""}) {
    sdk.ads.send("any", level);
  }
  EXPECT_THAT(heard, IsEmpty()) << "no answer comes inside the call";
  game.pass(1);
  EXPECT_THAT(heard, ElementsAre(8, 15, 12, 0));
}

TEST_F(AdNetwork, AnalyticsReachTheLogButItsKeysDoNot) {
  game.launch();
  int cancelled = 0;
  UMeng::setShareListener(UMeng::ShareResult::Cancel, [&] { ++cancelled; });
  UMeng::startWithConfigure({.appKey = "s3cret"});
  UMeng::eventWithLabel("retry", "4");
  sdk.analytics.send("", R"({"what":1})");
  sdk.analytics.send("", R"({"what":2})");
  game.pass(1);
  EXPECT_EQ(cancelled, 1);
  EXPECT_THAT(log, HasSubstr("retry 4"));
  EXPECT_THAT(log, Not(HasSubstr("s3cret")));
}

TEST_F(AdNetwork, TheBannerIsRetriedThreeTimesInFourAndForgetsADeadScene) {
  launchAs(platform::androidPhone(640, 1120));
  int loads = 0;
  auto scene = std::make_unique<rt::Lifetime>();
  ads().initBanner(*scene, [&] { ++loads; });
  std::string retried;
  // Emptying the list first ties any call to this one failure: failures 1 to 3 lead to a new
  // request, the fourth to none and the fifth to one again.
  for (int i = 0; i < 5; ++i) {
    adCalls.clear();
    report(kBannerLoadFailed);
    retried += adCalls.empty() ? '.' : 'x';
  }
  EXPECT_EQ(retried, "xxx.x");

  ads().showBanner();
  EXPECT_THAT(take(adCalls), Not(Contains("showBannerWithUnitId banner")));
  EXPECT_THAT(analyticsCalls, Contains("eventWithLabel banner_show "));
  sdk.ads.answers["isReadyBannerWithUnitId"] = true;
  ads().showBanner();
  EXPECT_THAT(adCalls, Contains("showBannerWithUnitId banner"));

  report(kBannerLoaded);
  // The callback is bound to this lifetime: the load reported before the reset counts, the one
  // after it does not.
  scene.reset();
  report(kBannerLoaded);
  EXPECT_EQ(loads, 1);
}

TEST_F(AdNetwork, TheTitleShowsItsBannerOnlyOverTheStageSelect) {
  sdk.ads.answers["isReadyBannerWithUnitId"] = true;
  launchAs(platform::androidPhone(640, 1120));
  report(kBannerLoaded);
  game.suspend(1);
  EXPECT_THAT(take(adCalls), Not(Contains("showBannerWithUnitId banner")));
  game.finger.tap("/start_btn");
  EXPECT_THAT(analyticsCalls, Contains("eventWithLabel launch 点击开始按钮"));
  EXPECT_EQ(adCalls.back(), "showBannerWithUnitId banner");

  game.main().sceneController->addScene(SceneClass::DataScene);
  // Read before the new scene is awaited, so the request for the scene must hide the banner, not
  // its arrival.
  EXPECT_EQ(adCalls.back(), "hideBannerWithUnitId banner");
  game.awaitScene("DataScene");
  adCalls.clear();
  game.main().sceneController->toTaikiFukki();
  game.awaitScene("TitleScene");
  EXPECT_THAT(adCalls, Contains("showBannerWithUnitId banner"));
}

TEST_F(AdNetwork, TheTwoCountdownsRunApartAndWaitForAnAd) {
  launchAs(platform::androidPhone(640, 1120));
  setInterstitialReady("interstitial-1", true);
  // The sixth play shows an ad and two more are counted. Position 5 then starts from zero with a
  // period of three, so those two plays did not leak into it.
  EXPECT_EQ(countPlays(4, 8), ".....x..");
  EXPECT_EQ(countPlays(5, 6), "..x..x");
  setInterstitialReady("interstitial-1", false);
  // Six plays are enough to fall due, but with no ad ready the countdown just stays due. The first
  // play after the unit is ready shows at once and the count starts again.
  EXPECT_EQ(countPlays(0, 6), "......");
  setInterstitialReady("interstitial-1", true);
  EXPECT_EQ(countPlays(0, 2), "x.");
}

TEST_F(AdNetwork, OnlineParametersSteerTheCountdown) {
  setInterstitialReady("interstitial-1", true);
  // A count of 2 shows at plays 2, 4 and 6; text that is no number stops the ads, whereas the word
  // null leaves the default of six. The switch is case-sensitive: ON stops them, on does not. The
  // relaunch in the loop starts the count afresh, so no plays carry over between cases.
  const std::tuple<const char*, const char*, const char*> cases[]{
      {"ads_inter_count_step1", "2", ".x.x.x."},     {"ads_inter_count_step1", "1", "xxxxxxx"},
      {"ads_inter_count_step1", "often", "......."}, {"ads_inter_count_step1", "null", ".....x."},
      {"inersitialAdSwitch", "ON", "......."},       {"inersitialAdSwitch", "on", ".....x."}};
  for (const auto& [name, value, shown] : cases) {
    game.settings.onlineParameters = {{name, value}};
    launchAs(platform::androidPhone(640, 1120));
    EXPECT_EQ(countPlays(0, 7), shown) << name << " = " << value;
  }
  launchAs(platform::linuxDesktop());
  EXPECT_EQ(countPlays(0, 7), ".......");

  sdk.analytics.answers["stringParams ads_inter_count_step1"] = 3;
  launchAs(platform::androidPhone(640, 1120));
  EXPECT_EQ(countPlays(0, 7), "..x..x.") << "a count that comes as a number";
}

TEST_F(AdNetwork, OnAndroidARetryWaitsForItsInterstitial) {
  game.machine.device.setFacts(platform::androidPhone(640, 1120));
  // A count of 1 makes the first counted play due, so the tap on retry runs into an ad.
  game.settings.onlineParameters = {{"ads_inter_count_step1", "1"}};
  setInterstitialReady("interstitial-1", true);
  game.enterStage(0);
  game.run(24);
  game.finger.tap("/header_mc.menu_btn");
  awaitPopUp("MenuPop");
  game.finger.tap("MenuPop._in.retry_btn");
  report(kShown);
  game.suspend(1000);
  EXPECT_TRUE(suspended());
  EXPECT_FALSE(game.main().retryFlg);

  report(kClosed);
  EXPECT_EQ(adCalls.back(), "startInterstitialWithUnitId interstitial-1");
  game.awaitScene("GameScene");
  EXPECT_TRUE(game.main().retryFlg);
}

TEST_F(AdNetwork, IOSFallsBackOnTheSecondUnitAndSurvivesItsFailure) {
  launchAs(platform::iosPhone(640, 1120));
  int closes = 0;
  EXPECT_FALSE(ads().showIntersitial(owner, [&] { ++closes; }));
  EXPECT_THAT(take(analyticsCalls), ElementsAre("eventWithLabel inter_show fail"));

  setInterstitialReady("interstitial-2", true);
  ASSERT_TRUE(ads().showIntersitial(owner, [&] { ++closes; }));
  EXPECT_TRUE(suspended());
  adCalls.clear();
  // A failed show has to resume the game as a close would. The close that follows adds nothing:
  // the two reports together bring one callback and one new request for unit 2.
  report(kShowFailed);
  EXPECT_FALSE(suspended());
  report(kClosed);
  EXPECT_EQ(closes, 1);
  EXPECT_THAT(adCalls, ElementsAre("startInterstitialWithUnitId interstitial-2"));

  // The game resumes even when whoever asked has gone.
  ASSERT_TRUE(ads().showIntersitial(rt::Lifetime(), [&] { ++closes; }));
  // The temporary lifetime died at the end of the statement above, so the callback is dropped and
  // closes keeps its value, but the frame rate must still come back.
  report(kClosed);
  EXPECT_FALSE(suspended());
  EXPECT_EQ(closes, 1);

  setInterstitialReady("interstitial-1", true);
  ASSERT_TRUE(ads().showIntersitial(owner, {}));
  EXPECT_FALSE(suspended());
}

TEST_F(AdNetwork, TheVideoCountsDownWhileTheGameStandsStillThenRewards) {
  launchAs(platform::linuxDesktop());
  VideoRewardsPlus& videos = *game.main().videoRewards;
  Lines rewards;
  // The callback notes the state it finds: it runs before the game is resumed, so it must not
  // count on running frames.
  ASSERT_TRUE(videos.playAd(owner, [&](bool) { rewards.push_back(suspended() ? "suspended" : "running"); }));
  EXPECT_FALSE(videos.playAd(owner, [&](bool) { rewards.push_back("the second request"); }));

  std::string countdown;
  for (int second = 0; second < 4; ++second) {
    // Two runs of 12 frames make up a second, and the text is read in the middle, away from the
    // moment it changes. The activation must not wake the game under the video.
    game.run(12);
    countdown += game.part<rt::TextField>("Overlay.StandInVideo.countdown").text();
    game.runtime().activated.emit();
    EXPECT_TRUE(suspended());
    game.run(12);
  }
  game.run(6);
  EXPECT_EQ(countdown, "4321");
  EXPECT_THAT(rewards, ElementsAre("suspended"));
  EXPECT_FALSE(suspended());
  EXPECT_TRUE(videos.isVideoFinished());
  EXPECT_EQ(adCalls.back(), "loadVideoWithUnitId video-1");
  EXPECT_THAT(analyticsCalls, Contains("eventWithLabel reward_show success"));
}

TEST_F(AdNetwork, AVideoThatIsNotReadyIsRequestedAndItsLoadAlternatesUnits) {
  launchAs(platform::androidPhone(640, 1120));
  sdk.ads.answers["isReadyVideo"] = false;
  EXPECT_FALSE(game.main().videoRewards->playAd(owner, [](bool) {}));
  EXPECT_FALSE(suspended());
  EXPECT_THAT(analyticsCalls, ElementsAre("eventWithLabel reward_btn_click fail"));
  EXPECT_THAT(take(adCalls),
              ElementsAre("isReadyVideo", "startVideoWithUnitId video-1", "loadVideoWithUnitId video-1"));

  std::string started;
  for (int i = 0; i < 5; ++i) {
    report(kVideoLoadFailed);
    // The last character of the first call is the unit number. The failures give 2, 1, 2, a pause
    // and then 1, so the skipped fourth failure does not advance the alternation.
    started += adCalls.empty() ? '.' : take(adCalls).front().back();
  }
  EXPECT_EQ(started, "212.1");
}

TEST_F(AdNetwork, AMaioVideoReportsOnceHowItEndedAndResumesTheGame) {
  launchAs(platform::androidPhone(640, 1120));
  sdk.ads.answers["showVideo"] = {};
  VideoRewardsPlus& videos = *game.main().videoRewards;
  std::vector<bool> ends;
  for (const bool watched : {true, false}) {
    ASSERT_TRUE(videos.playAd(owner, [&](bool rewarded) { ends.push_back(rewarded); }));
    if (watched) videos.onMaioAdFinished(true);
    // A close without a finish before it yields false, and the repeated close must not report a
    // second time.
    videos.onMaioCloseAd();
    videos.onMaioCloseAd();
    EXPECT_FALSE(suspended());
  }
  EXPECT_THAT(ends, ElementsAre(true, false));
}

TEST_F(AdNetwork, TheNetworksComeFirstByTheirSharesExactly) {
  using enum VideoNetwork;
  game.launch();
  VideoRewardsPlus& videos = *game.main().videoRewards;
  EXPECT_THAT(videos.randGet(), IsEmpty());
  videos.createNetwork(Vungle, {"id", "", "0"}, {});
  EXPECT_THAT(videos.randGet(), ElementsAre(Vungle));

  videos.createNetwork(Maio, {"id", "", "25"}, {});
  videos.createNetwork(Nend, {"id", "", "75"}, {});
  std::map<std::vector<VideoNetwork>, int> orders;
  for (int i = 0; i < 20; ++i) ++orders[videos.randGet()];
  // Shares of 25 and 75 give exactly 5 and 15 of 20 draws, which independent random draws would
  // not guarantee. The network with a share of 0 stays in the order, behind the others.
  EXPECT_EQ(orders, (decltype(orders){{{Maio, Nend, Vungle}, 5}, {{Nend, Maio, Vungle}, 15}}));

  // Trying them all takes a turn of the bag and plays nothing, as none of their SDKs is here.
  EXPECT_FALSE(videos.allAdPlayCheck([](bool) { ADD_FAILURE() << "a video played"; }));
  orders.clear();
  for (int i = 0; i < 19; ++i) ++orders[videos.randGet()];
  // The check above used up one of the 20 turns, and which order it took is not known, so either
  // count may be one short.
  EXPECT_THAT(orders, AnyOf(Eq(decltype(orders){{{Maio, Nend, Vungle}, 4}, {{Nend, Maio, Vungle}, 15}}),
                            Eq(decltype(orders){{{Maio, Nend, Vungle}, 5}, {{Nend, Maio, Vungle}, 14}})));
}

}  // namespace
}  // namespace vorlo
