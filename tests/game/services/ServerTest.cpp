/*
 * Runs the game against a real HTTP server on the loopback interface and checks what it asks for
 * and what it makes of the answers. The server's handler runs on other threads: it records each
 * GET request under its path, waits while answers are held back, then sends the status and body
 * set last. The fixture points both of the game's domains there before any launch. Tests set an
 * answer, launch, pump in real time until the HTTP service is idle, and move the game's clock by
 * hand to reach timeouts and retries.
 */
#include <httplib.h>

#include <mutex>
#include <thread>

#include "game/lib/VideoRewardsPlus.h"
#include "game/services/ServicesFixture.h"
#include "game/system/AdNG.h"
#include "game/system/MySqlLite.h"
#include "game/system/SceneController.h"
#include "game/system/ZrPushIOS.h"

namespace vorlo {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Not;
using testing::SizeIs;

constexpr char kInstall[] = "/install/vorlo3_install.php";
constexpr char kBlockedList[] = "/api_v1/ad_ng_list.php";

/// A real server on loopback, whose answers the test sets and can hold back.
class LoopbackServer {
 public:
  LoopbackServer() {
    setenv("no_proxy", "127.0.0.1", /*overwrite=*/1);
    server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      std::unique_lock lock(mutex_);
      // Recorded before the wait, so a test can see that a request has arrived while its answer is
      // still held back.
      targets_[request.path].push_back(request.target);
      lock.unlock();
      // The mutex is free during this wait; otherwise requests() would block the test's thread,
      // which is the one that has to call hold(false).
      held_.wait(true);
      lock.lock();
      // Read only after the wait, so a held request gets the answer set last, even one set after
      // it arrived.
      response.status = status_;
      response.set_content(body_, "text/plain");
    });
    host = "127.0.0.1:" + std::to_string(server_.bind_to_any_port("127.0.0.1"));
    thread_ = std::jthread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~LoopbackServer() {
    // A handler still waiting would keep the server's thread from ending, and its join would hang.
    hold(false);
    server_.stop();
  }

  void answer(int status, std::string body = {}) {
    const std::scoped_lock lock(mutex_);
    status_ = status;
    body_ = std::move(body);
  }
  void hold(bool on) {
    held_ = on;
    held_.notify_all();
  }
  /// The paths and queries of the requests for that path.
  std::vector<std::string> requests(const std::string& path) {
    const std::scoped_lock lock(mutex_);
    return targets_[path];
  }

  std::string host;

 private:
  std::mutex mutex_;
  std::map<std::string, std::vector<std::string>> targets_;
  int status_ = 200;
  std::string body_;
  std::atomic<bool> held_ = false;
  httplib::Server server_;
  // Declared last, so it is joined first, while the server and the mutex that it uses still exist.
  std::jthread thread_;
};

/// The server comes first among the bases, so that it outlives the game's connections.
class Server : protected LoopbackServer, public ServicesFixture {
 protected:
  Server() { game.settings.domain = game.settings.push_domain = host; }

  /// Real time passes while the game's clock stands still.
  void pumpUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    // The pump runs before the first check and again after each sleep. A failed assertion leaves
    // only this function, so the caller goes on.
    for (game.runtime().pump(); !condition(); game.runtime().pump()) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline);
      std::this_thread::sleep_for(1ms);
    }
  }
  void settle() {
    pumpUntil([&] { return !game.machine.services.http.busy(); });
  }
  void launchAndSettle() {
    game.launch();
    settle();
  }
  void passAndSettle(rt::Millis delay) {
    game.pass(delay);
    settle();
  }
  bool installed() const { return game.main().so->integer("install") == 1; }
};

TEST_F(Server, AnAddressWithoutAHostFailsAtOnceAndReachesNobody) {
  game.settings.domain = "";
  game.launch();
  std::optional<int> status;
  // The third slash leaves the host empty and turns the server's real address into part of the
  // path.
  const auto request = game.machine.services.http.get(
      "http:///" + host + "/path", [&](const auto& response) { status = response.status; });
  EXPECT_FALSE(status) << "no answer comes inside the call";
  game.runtime().pump();
  EXPECT_EQ(status, 0);
  EXPECT_FALSE(game.machine.services.http.busy());
  EXPECT_FALSE(installed());
}

TEST_F(Server, TheInstallNoticeIsSentAtEveryLaunchUntilOneIsAnswered) {
  answer(500);
  launchAndSettle();
  EXPECT_FALSE(installed());

  answer(200);
  hold(true);
  game.launch();
  pumpUntil([&] { return requests(kInstall).size() == 2; });
  // At 24 frames a second, 73 frames are 3.04 seconds, just over the limit of three.
  game.run(73);  // frames go on meanwhile
  hold(false);
  settle();
  EXPECT_FALSE(installed()) << "the answer came after three seconds";

  game.machine.device.setFacts(platform::iosPhone(640, 1120));
  launchAndSettle();
  // This launch follows an answered notice and sends none, so four launches make three requests.
  launchAndSettle();
  EXPECT_TRUE(installed());
  EXPECT_THAT(requests(kInstall),
              ElementsAre(MatchesRegex(".*[?]ram=[0-9]+&os=2"), HasSubstr("os=2"), HasSubstr("os=1")));
}

TEST_F(Server, AnAnswerForAnOwnerThatHasGoneIsDropped) {
  launchAndSettle();
  hold(true);
  bool answered = false;
  auto request = std::make_unique<WebRequest>();
  request->send(webAddress(host, "/late"), 1000, [&](auto, const auto&) { answered = true; });
  pumpUntil([&] { return !requests("/late").empty(); });
  request.reset();
  hold(false);
  passAndSettle(2000);
  EXPECT_FALSE(answered);
}

TEST_F(Server, TheBlockedListIsKeptThroughAnswersThatAreNoList) {
  // Entries end at CR LF: the space before the first one goes, while the bare line feed stays
  // inside the second.
  answer(200, " one\r\ntwo\nthree\r\n");
  launchAndSettle();
  const std::pair<int, std::string> answers[]{{200, " \r\n"},
                                              {404, "Not here"},
                                              {200, std::string("\xff\0\xfe", 3)},
                                              {200, std::string(2 << 20, 'x')}};
  for (const auto& [status, body] : answers) {
    answer(status, body);
    launchAndSettle();
    EXPECT_THAT(ads().adNG->get_ng_list(), ElementsAre("one", "two\nthree")) << body.substr(0, 10);
  }
}

TEST_F(Server, TheBlockedListIsRetriedButNotDuringASuspension) {
  hold(true);
  game.launch();
  pumpUntil([&] { return !requests(kBlockedList).empty(); });
  passAndSettle(10'000);  // it times out
  answer(503);
  hold(false);
  // The retry comes 15 seconds after the failure, so this stops 100 ms short of it.
  passAndSettle(14'900);
  EXPECT_THAT(requests(kBlockedList), SizeIs(1));

  game.runtime().deactivated.emit();
  passAndSettle(100);  // the retry was armed already, and fails
  passAndSettle(60'000);
  EXPECT_THAT(requests(kBlockedList), SizeIs(2));

  answer(200, "one");
  game.runtime().activated.emit();
  // Three spans leave room for three retries, but a good list ends them, so only one request is
  // added.
  for (int i = 0; i < 3; ++i) passAndSettle(15'000);
  EXPECT_THAT(requests(kBlockedList), SizeIs(3));
  EXPECT_THAT(ads().adNG->get_ng_list(), ElementsAre("one"));
}

TEST_F(Server, VideoNetworkSettingsAreRetriedAfterGarbageAndReadForThisPlatform) {
  game.machine.device.setFacts(platform::androidPhone(640, 1120));
  launchAndSettle();
  VideoRewardsPlus& videos = *game.main().videoRewards;
  answer(200, "<html>");
  videos.videoNG = std::make_unique<VideoRewardID>(videos, game.main());
  settle();
  // Only the Android keys count here: nend has one only among the _inter keys, and a key of
  // undefined is as good as none, so both stay unused in the first table. The %20 is decoded to a
  // space.
  answer(200,
         "maio_key_and=k&maio_zone_and=a%20b&maio_per_and=40&nend_key_ios=k&vungle_key_and=undefined&nend_"
         "key_and_inter=k\n");
  passAndSettle(15'000);
  EXPECT_EQ(videos.networks[VideoNetwork::Maio].zone, "a b");
  EXPECT_EQ(videos.networks[VideoNetwork::Maio].per, 40);
  EXPECT_FALSE(videos.networks[VideoNetwork::Nend].use);
  EXPECT_FALSE(videos.networks[VideoNetwork::Vungle].use);
  EXPECT_TRUE(videos.networks_inter[VideoNetwork::Nend].use);
}

TEST_F(Server, PushRegistersOnceAnInstallationAndKeepsItsTokenOutOfTheLog) {
  auto device = platform::iosPhone(640, 1120);
  // The commented-out value comes first and must be passed over: apn_div is development.
  device.descriptor = "<a><!-- <string>production</string> -->\n<string>development</string></a>";
  game.machine.device.setFacts(device);
  platform::StandInPush& push = game.machine.services.push;
  push.hasStyles = true;
  game.launch();
  game.main().sceneController->push_display();
  game.main().sceneController->push_display();
  EXPECT_EQ(push.subscriptions, 1);
  push.tokenReceived.emit("t0ken &x");
  settle();
  EXPECT_THAT(
      requests("/APN/regist.php"),
      ElementsAre(
          "/APN/regist.php?registration_id=t0ken%20%26x&app_id=qf-vorlo3&client_id=1&apn_div=development"));
  EXPECT_THAT(log, Not(HasSubstr("t0ken")));

  ZrPushIOS again("", "", "");
  // The waits add up, so the calls come at 0, 59 and 60 seconds; two of the three subscribe, which
  // takes the count from 1 to 3.
  for (const rt::Millis wait : {0, 59'000, 1000}) {
    game.pass(wait);
    again._regist();
  }
  EXPECT_EQ(push.subscriptions, 3);

  device.descriptor = "<a/>";
  game.machine.device.setFacts(device);
  ZrPushIOS("", "", "")._regist();
  EXPECT_EQ(push.subscriptions, 3);
}

}  // namespace
}  // namespace vorlo
