/*
 * Downloads a form of network settings and passes them to the video player object. The constructor
 * builds the address and starts the request; _complete() then parses the answer, picks the values
 * for the device's platform and calls createNetwork() for each of three networks.
 */
#include "game/lib/VideoRewardID.h"

#include "game/Main.h"
#include "game/lib/VideoRewardsPlus.h"
#include "runtime/Runtime.h"
#include "runtime/core/Log.h"
#include "runtime/host/Device.h"

namespace vorlo {

VideoRewardID::VideoRewardID(VideoRewardsPlus& rewards, const Main& main)
    : RetryingDownload(main, {.timedOut = "video_id取得：タイムアウト", .failed = "取得：接続NGイベント"}),
      video_rewards(rewards),
      url(webAddress(main.settings.domain, "/api_v1/get_reword_ver2.php",
                     {{"app_id", main.settings.appID}})) {
  // Comes last, because address() returns the url initialised above.
  check_start();
}

bool VideoRewardID::_complete(const std::string& answer) {
  rt::log("★VIDEONG取得チェック：完了");
  // An empty answer counts as finished and configures nothing; only an unreadable form returns
  // false.
  if (answer.empty()) return true;
  auto values = readForm(answer);
  if (!values) {
    rt::log("video_id取得：折り返しデータが不正");
    return false;
  }
  const rt::DeviceFacts& device = rt::Runtime::current().host().device.facts();
  if (device.isWindows()) return true;

  // Once erased, such a value reads as empty text below, and createNetwork() ignores a network
  // whose id is empty.
  std::erase_if(*values, [](const auto& value) { return value.second == "undefined"; });
  const std::string platform = device.isIOS() ? "_ios" : "_and";
  // Names are put together from three parts, such as "vungle_zone_ios" for rewarded and
  // "vungle_zone_ios_inter" for interstitial use.
  const auto texts = [&](const std::string& name, const std::string& suffix) {
    return VideoRewardsPlus::NetworkTexts{(*values)[name + "_key" + suffix],
                                          (*values)[name + "_zone" + suffix],
                                          (*values)[name + "_per" + suffix]};
  };
  for (const auto& [network, name] : {std::pair{VideoNetwork::Vungle, "vungle"},
                                      {VideoNetwork::Maio, "maio"},
                                      {VideoNetwork::Nend, "nend"}}) {
    video_rewards.createNetwork(network, texts(name, platform), texts(name, platform + "_inter"));
  }
  return true;
}

}  // namespace vorlo
