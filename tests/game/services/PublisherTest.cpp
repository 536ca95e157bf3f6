/*
 * Runs the publisher's features through the game's popups and buttons: redeem codes for free tips,
 * link tables, the questionnaire and follow notice, messenger links, tweets and the advertising
 * id. SDK answers and settings go in before a launch, taps and SDK messages follow, and the
 * outcome is read from message boxes, opened links, recorded calls and stored records. A second
 * launch within a test keeps those records, which is how a lasting change is told from a passing
 * one.
 */
#include "game/common/MyTweet.h"
#include "game/lib/InterAdMC.h"
#include "game/scenes/play/GameScene.h"
#include "game/services/ServicesFixture.h"
#include "game/system/SceneController.h"
#include "game/system/StatusManager.h"
#include "runtime/Records.h"
#include "runtime/display/TextField.h"

namespace vorlo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// Builds three layers of JSON: detail is a string holding an object, whose reward is again a
// string holding an object. A hit of 5 ends as {"hit":5} in the innermost one, so quotes inside
// hit need the same escaping as those around the key.
std::string grantOf(const std::string& hit) {
  return R"({"status":0,"message":"ok","detail":"{\"description\":\"获得提示\",\"reward\":\"{\\\"hit\\\":)" +
         hit + R"(}\"}"})";
}

class Publisher : public ServicesFixture {
 protected:
  void openRedeemPopUp() {
    sdk.redeem.answers["useAward"] = true;
    game.settings.onlineParameters = {{"douyinActiveBtnSwitch", "on"}};
    game.launchToTitle();
    // The stage select reads the switch, and the header of the next title shows the button.
    game.finger.tap("/start_btn");
    game.main().sceneController->toScene(SceneClass::TitleScene);
    game.awaitScene("TitleScene");
    game.await(
        "the redeem button", [&] { return game.finger.canTap("/header_mc.active_btn"); }, 200);
    game.finger.tap("/header_mc.active_btn");
    awaitPopUp("DouyinActivePop");
    redeemCalls.clear();
  }
  void submit(const std::string& typed) {
    game.finger.tap("DouyinActivePop._in.input_text");
    ASSERT_TRUE(game.runtime().focus());
    game.runtime().focus()->type(typed);
    game.finger.tap("DouyinActivePop._in.duihuan_btn");
  }
  /// Reads the message box and closes it; empty when none comes.
  std::string message() {
    if (!game.until([&] { return game.isPopUpOpen("AnkeEndPop"); }, 30)) return "";
    const std::string text = game.part<rt::TextField>("AnkeEndPop._in.main_text").text();
    game.finger.tap("AnkeEndPop._in.close_btn");
    game.run(8);
    return text;
  }
  /// For the buttons that this edition hides.
  void tapHidden(const std::string& path) {
    EXPECT_FALSE(game.part(path).visible()) << path;
    game.part(path).show();
    game.await(path, [&] { return game.finger.canTap(path); });
    game.finger.tap(path);
  }
  void openPopUp(const std::string& name) {
    // The cast throws std::bad_cast unless the current scene is a PopUpScene, so a test has to
    // enter such a scene first.
    dynamic_cast<PopUpScene&>(*game.scene()).openPopUp(*game.popUp(name));
    awaitPopUp(name);
  }
};

TEST_F(Publisher, ACodeReplacesTheFreeTipsForGood) {
  openRedeemPopUp();
  ads().setFreeTips(2);
  submit("  ");
  EXPECT_EQ(message(), "兑换码不能为空");
  submit("Ab-1 2好 ");
  // The hyphen, the spaces and the Chinese character are dropped before the code is sent, which
  // leaves Ab12.
  EXPECT_THAT(redeemCalls, ElementsAre("getAward Ab12 0"));
  const double street = game.part("/haikei").y();
  game.run(2);
  EXPECT_EQ(game.part("/haikei").y(), street) << "the title stands still under a popup";
  EXPECT_FALSE(game.finger.canTap("DouyinActivePop._in.duihuan_btn"));
  EXPECT_FALSE(game.finger.canTap("DouyinActivePop._in.close_btn"));

  sdk.redeem.send("succ", grantOf("5"));
  EXPECT_EQ(message(), "获得提示");
  EXPECT_TRUE(ads().interAdMC->getHouchiOn());
  EXPECT_TRUE(ads().spendFreeTip());
  game.launchToTitle();
  // The grant of 5 replaces the 2 tips instead of adding to them: 5 less the one spent is 4, where
  // a sum would leave 6. Reading it after a relaunch shows that it was stored.
  EXPECT_EQ(ads().freeCanTipsCount, 4);
}

TEST_F(Publisher, OtherAnswersGrantNothingAndFreeTheButtons) {
  openRedeemPopUp();
  // A hit of 0, or one sent as text, still shows its description but grants nothing. Status -1000,
  // as number or text, gives a fixed message even when another was sent; the other failures show
  // the message they carry, or no box without one.
  const std::tuple<const char*, std::string, const char*> cases[]{
      {"succ", grantOf("0"), "获得提示"},
      {"succ", grantOf(R"(\\\"5\\\")"), "获得提示"},
      {"succ", R"({"detail":"{}"})", ""},
      {"succ", "<html>", ""},
      {"fail", R"({"status":-1000})", "获取奖励失败"},
      {"fail", R"({"status":"-1000","message":"x"})", "获取奖励失败"},
      {"fail", R"({"status":3,"message":"兑换码已使用"})", "兑换码已使用"},
      {"fail", R"({"status":3})", ""}};
  for (const auto& [code, json, shown] : cases) {
    // From the second round on, this also proves that the previous answer unlocked the button.
    submit("a");
    sdk.redeem.send(code, json);
    EXPECT_EQ(message(), shown) << json;
    EXPECT_EQ(ads().freeCanTipsCount, 0) << json;
  }
}

TEST_F(Publisher, AnAnswerAfterTheTimeOutOrTheTitleStillStoresItsTips) {
  openRedeemPopUp();
  submit("a");
  game.pass(28'000);
  EXPECT_EQ(message(), "");
  // The call above lets up to 30 frames go by while it waits, so the limit is pinned to about 29
  // seconds, not to an exact moment.
  game.pass(1000);
  EXPECT_EQ(message(), "检查网络连接");

  game.main().sceneController->toScene(SceneClass::TitleScene);
  game.awaitScene("TitleScene");
  sdk.redeem.send("succ", grantOf("3"));
  EXPECT_EQ(message(), "");
  EXPECT_EQ(rt::Record("freetipcount").integer("freetipcount"), 3);
}

TEST_F(Publisher, LinksComeFromTheFirstTableThatHasOne) {
  game.settings.campaignLinks = {"own1", "own2", "own3", "own4"};
  game.settings.onlineParameters = {{"douyinUrlValueFirst", R"({"1":"first","2":"null","3":12})"},
                                    {"douyinUrlValueSecond", R"({"1":"no","2":"second"})"},
                                    {"douyinUrlValueForth", "[not an object"},
                                    {"douyinCaidanBtnSwitch", "on"}};
  const auto linksAfterAClear = [&] {
    game.launch();
    EXPECT_EQ(ads().getDouyinURLById(0), "");
    ads().initDouyinCaidanBtnShowFromOnLineParam();
    ads().initDouyinUrlsFromOnLineParam();
    std::string links = ads().isShowDouyinCandanBtn() ? "shown" : "hidden";
    for (int position = 0; position < 5; ++position) links += "," + ads().getDouyinURLById(position);
    return links;
  };
  // Without a positive useAward even the game's own links stay empty.
  EXPECT_EQ(linksAfterAClear(), "hidden,,,,,");
  sdk.redeem.answers["useAward"] = true;
  // Positions count from 0 and table keys from 1. Position 0 prefers the first table, 1 finds the
  // word null there and moves on to the second, 2 turns the number 12 into text, and 3 falls
  // through to the game's own link, as the unreadable table yields nothing. Position 4 has no
  // link.
  EXPECT_EQ(linksAfterAClear(), "shown,first,second,12,own4,");
}

TEST_F(Publisher, TheMoreGamesBadgeHasNewsUntilItIsSeen) {
  for (const auto& [count, news] : {std::pair{"2", true}, {"2", false}, {"3", true}}) {
    sdk.analytics.answers["stringParams getmoregames"] = count;
    game.launchToTitle();
    EXPECT_EQ(ads().showTips, news) << count;
    // The tap marks the count as seen: 2 is news once and silent on the next launch, and 3 is news
    // again.
    tapHidden("/header_mc.moregames_btn");
  }
}

TEST_F(Publisher, WhoeverFollowsUsAlreadyIsNotAskedTo) {
  game.launchToTitle();
  tapHidden("/header_mc.follow_me");
  awaitPopUp("FollowmePop");
  rt::Record answered("tamsel_anke");
  answered.set("anke", 1);
  answered.flush();
  game.launchToTitle();
  // The test of the fifth clear sees the notice come within the same 120 frames when it is due, so
  // its absence here means something.
  EXPECT_FALSE(game.until([&] { return game.isPopUpOpen("FollowmePop"); }, 120));
}

TEST_F(Publisher, TheFifthClearBringsTheQuestionnaireAndThenTheFollowNoticeOnce) {
  game.enterStage(0);
  ads().checkOKFlg = true;
  StatusManager& stm = *game.main().stm;
  // Stages 1 to 4 give four clears, so the end of stage 0 below is the fifth.
  for (int stage = 1; stage < 5; ++stage) stm.saveStageClearData(stage);
  game.playScene()->stage().ended.emit(StageEvent::EVENT_CLEAR);
  awaitPopUp("AnkePop");
  game.finger.tap("AnkePop._in.btn1");
  EXPECT_EQ(message(), "谢谢您的配合！");
  EXPECT_EQ(stm.reviewYudoStat(), 1);
  EXPECT_EQ(stm.ankeResult(), StatusManager::ANKE_RESULT_BAD);

  for (const bool shown : {true, false}) {
    game.launchToTitle();
    EXPECT_EQ(game.until([&] { return game.isPopUpOpen("FollowmePop"); }, 120), shown);
  }
}

TEST_F(Publisher, AGoodAnswerLeadsToTheStore) {
  game.settings.storePage = "https://store.test/vorlo3";
  game.enterStage(0);
  openPopUp("AnkePop");
  game.finger.tap("AnkePop._in.btn3");
  awaitPopUp("ReviewPop");
  EXPECT_EQ(game.main().stm->reviewYudoStat(), 0);
  game.finger.tap("ReviewPop._in.review_btn");
  EXPECT_THAT(openedLinks, ElementsAre("https://store.test/vorlo3"));
  EXPECT_EQ(message(), "谢谢您的配合！");
}

TEST_F(Publisher, TheMessengerPopUpsOpenTheirLinks) {
  game.settings.domain = "127.0.0.1:9";
  game.settings.appID = 42;
  game.settings.LINK_LINE_STAMP = "https://stickers.test/1";
  game.launchToTitle();
  const std::tuple<std::string, const char*, const char*> cases[]{
      {"LineAtPop", "/lineAt_btn", "lineAt_btn"}, {"LineStampPop", "/lineStamp_btn", "lineStore_btn"}};
  for (const auto& [name, opener, button] : cases) {
    tapHidden(opener);
    game.run(3);
    EXPECT_FALSE(game.part(name + "._in.close_btn").shown());
    game.run(2);
    game.finger.tap(name + "._in." + button);
    game.finger.tap(name + "._in.close_btn");
    game.run(12);
    EXPECT_EQ(game.popUp(name)->stat, PopUp::STAT_CLOSED);
  }
  EXPECT_THAT(openedLinks, ElementsAre("http://127.0.0.1:9/qf-friend?42-banner", "https://stickers.test/1"));
}

TEST_F(Publisher, ATweetGoesThroughTheSheetOrTheWebPageOrNowhere) {
  game.launch();
  const MyTweet tweets("maker.test", "V", "vorlo3");
  tweets._send_for_movie("hi", "movie");
  EXPECT_THAT(openedLinks, IsEmpty());

  game.machine.device.setFacts(platform::iosPhone(640, 1120));
  // With the support check failing, the text goes to a web page instead, percent-encoded so that
  // the ampersand and line breaks stay within one parameter.
  sdk.tweets.failing = {"isSupported"};
  tweets._send_for_image("a&b", {});
  EXPECT_THAT(openedLinks, ElementsAre("http://maker.test/api_v1/tw_common.php?in_msg=V%0Aa%26b%0A"
                                       "%E3%82%A2%E3%83%97%E3%83%AA%E2%86%92http%3A//maker.test/qf-vorlo3"));

  sdk.tweets.failing = {};
  sdk.tweets.answers["isSupported"] = true;
  rt::NativeArguments sent;
  // The recorded line carries the text but not the picture, so the raw arguments are caught here
  // to look at its bytes.
  const auto noting = sdk.tweets.called.listen([&](const auto& call) { sent = call.arguments; });
  tweets._send_for_image_movie("hi", rt::BitmapData::fromLibrary("JishaCloseBtn"), "movie");
  EXPECT_EQ(tweetCalls.back(), "tweetWithTextImage V\nhi\nアプリ→http://maker.test/qf-vorlo3\n\nmovie");
  EXPECT_THAT(std::get<rt::Bytes>(sent.at(1)).data, StartsWith("\x89PNG"));
}

TEST_F(Publisher, TheAdvertisingIdNeedsConsentAndStaysOutOfTheLog) {
  game.machine.device.setFacts(platform::iosPhone(640, 1120));
  sdk.tweets.answers["getUUID"] = "my-own-id";
  game.launchToTitle();
  // An id is ready to be read, yet without a positive support answer it is not even asked for.
  EXPECT_THAT(tweetCalls, ElementsAre("isSupportedIDFA"));
  sdk.tweets.answers["isSupportedIDFA"] = true;
  game.launchToTitle();
  EXPECT_EQ(ads().ad_id, "my-own-id");
  EXPECT_THAT(log, Not(HasSubstr("my-own-id")));
}

}  // namespace
}  // namespace vorlo
