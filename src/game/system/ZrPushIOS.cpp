/*
 * Reads the push environment out of the app descriptor, signs the device up and passes its token
 * to the push server. The constructor attaches the listeners before `_regist` can subscribe, so a
 * token that comes in answer finds `sendToken` waiting. Without an environment nothing listens,
 * and `_regist` returns at once.
 */
#include "game/system/ZrPushIOS.h"

#include "game/common/MyUtil.h"
#include "game/common/WebRequest.h"
#include "runtime/Runtime.h"
#include "runtime/core/Log.h"
#include "runtime/core/Strings.h"
#include "runtime/host/Device.h"
#include "runtime/host/Http.h"
#include "runtime/host/Push.h"

namespace vorlo {
namespace {

const rt::Host& host() { return rt::Runtime::current().host(); }

std::optional<std::string> pushEnvironment(std::string descriptor) {
  // Blanks go first, so that an entry is found however the descriptor is indented or wrapped.
  for (const char* blank : {"\n", "\r", "\t", " ", "\u3000"})
    descriptor = rt::replaceAll(descriptor, blank, "");
  for (const std::string environment : {"production", "development"}) {
    const std::string entry = "<string>" + environment + "</string>";
    // An entry that is commented out on its own does not count: with production inside such a
    // comment and development outside, the answer is development. When both stand outside,
    // production wins because it is tried first.
    if (rt::replaceAll(descriptor, "<!--" + entry + "-->", "").find(entry) != std::string::npos)
      return environment;
  }
  return {};
}

}  // namespace

ZrPushIOS::ZrPushIOS(std::string appId, std::string clientId, std::string pushHost)
    : app_id(std::move(appId)),
      client_id(std::move(clientId)),
      domain(std::move(pushHost)),
      apn_div(pushEnvironment(host().device.facts().descriptor)) {
  if (!apn_div) {
    rt::log("ERROR:app.xml\n");
    return;
  }
  rt::Push& push = host().push;
  events_.push_back(push.tokenReceived.listen([this](const std::string& token) { sendToken(token); }));
  events_.push_back(push.notified.listen([](const std::string& text) { rt::log("push: " + text); }));
  events_.push_back(
      push.statusChanged.listen([](const std::string& text) { rt::log("push status: " + text); }));
}

void ZrPushIOS::_regist() {
  if (!apn_div) return;
  const int now = MyUtil::nowSec();
  if (now - regDate < 60) return rt::log("push: registered " + std::to_string(now - regDate) + " s ago");
  // The time is noted before the support check, so a device without support also waits out the
  // minute. As `regDate` starts at 0, the first call passes; one 59 seconds later is refused, one
  // after 60 goes ahead.
  regDate = now;
  if (!host().push.hasNotificationStyles()) return rt::log("push: remote notifications are not supported");
  host().push.subscribe();
}

void ZrPushIOS::sendToken(const std::string& token) {
  // `apn_div` has a value here, because the constructor attaches the listener that leads here only
  // after checking it.
  const Query query{
      {"registration_id", token}, {"app_id", app_id}, {"client_id", client_id}, {"apn_div", *apn_div}};
  // Only the status is logged: the address holds the token, and the answer may echo it.
  request_ =
      host().http.get(webAddress(domain, "/APN/regist.php", query), [](const rt::HttpResponse& response) {
        rt::log("push: registration ended with status " + std::to_string(response.status));
      });
}

}  // namespace vorlo
