/*
 * Composes the share text and posts it through the native extension where that is supported, or
 * else through a web page that takes the text in its address.
 */
#include "game/common/MyTweet.h"

#include "game/common/MyUtil.h"
#include "game/common/WebRequest.h"
#include "runtime/Runtime.h"
#include "runtime/core/Log.h"
#include "runtime/host/Device.h"

namespace vorlo {
namespace {

const rt::DeviceFacts& device() { return rt::Runtime::current().host().device.facts(); }

}  // namespace

// The stored prefix is the path of the shared link: "vorlo3" becomes "qf-vorlo3".
MyTweet::MyTweet(std::string domain, std::string appName, const std::string& appPrefix)
    : domain(std::move(domain)), appName(std::move(appName)), appPrefix("qf-" + appPrefix) {}

// Other systems than iOS and Windows get an empty id.
std::string MyTweet::get_ad_id() const {
  if (device().isWindows()) return "windows dummy ad_id";
  return device().isIOS() ? tweetANEiOS.get_adid() : "";
}

void MyTweet::_send_for_image(const std::string& message, const rt::BitmapData& bitmap) const {
  postPicture(shareText(message), bitmap);
}

void MyTweet::_send_for_image_movie(const std::string& message, const rt::BitmapData& bitmap,
                                    const std::string& movieUrl) const {
  postPicture(shareText(message) + "\n\n" + movieUrl, bitmap);
}

// The sheet takes the movie's link as a separate argument; the web page has one text, so there it
// is appended.
void MyTweet::_send_for_movie(const std::string& message, const std::string& movieUrl) const {
  const std::string text = shareText(message) + "\n\n";
  if (!tweetANEiOS.isSupported()) return postOnWeb(text + movieUrl);
  tweetANEiOS.tweet_url(text, movieUrl);
}

std::string MyTweet::shareText(const std::string& message) const {
  return appName + "\n" + message + "\nアプリ→" + webAddress(domain, "/" + appPrefix);
}

// The web route carries text alone, so the picture is left out there.
void MyTweet::postPicture(const std::string& text, const rt::BitmapData& bitmap) const {
  if (!tweetANEiOS.isSupported()) return postOnWeb(text);
  tweetANEiOS.tweet_img(text, bitmap);
}

void MyTweet::postOnWeb(const std::string& text) const {
  if (!device().isIOS() && !device().isWindows()) return rt::log("アンドロイド画像つきツイートします");
  if (domain.empty()) return;
  // The text holds line breaks and a link, which would break the query unless encoded.
  MyUtil::webOpen(webAddress(domain, "/api_v1/tw_common.php?in_msg=") + percentEncode(text, "@*_+-./"));
}

}  // namespace vorlo
