/*
 * Calls a native extension for tweets and for the advertising id, and turns its runtime errors
 * into plain answers. Yes-or-no questions go through askOnIOS, which checks the platform first;
 * tweets go through post, which does not. get_adid needs a yes from isSupportedIDFA before it
 * fetches the id.
 */
#include "game/extensions/TweetANEiOS.h"

#include <stdexcept>

#include "runtime/Runtime.h"
#include "runtime/assets/Library.h"
#include "runtime/core/Log.h"
#include "runtime/display/Bitmap.h"
#include "runtime/host/Device.h"
#include "runtime/host/Rasteriser.h"

namespace vorlo {
namespace {

std::string textOf(const rt::NativeValue& answer) {
  // An answer of another type, or none at all, becomes an empty text.
  const auto* text = std::get_if<std::string>(&answer);
  return text ? *text : "";
}

rt::NativeValue pngOf(const rt::BitmapData& bitmap) {
  // An empty bitmap crosses the bridge as nothing, and its picture is not touched.
  if (!bitmap) return {};
  const auto& runtime = rt::Runtime::current();
  return runtime.host().bridge.encodePng(runtime.library().rasteriser().paint(*bitmap.picture(), 1));
}

}  // namespace

TweetANEiOS::TweetANEiOS() : binding_(EXTENSION_ID) { rt::log("TweetANEiOSのコンストラクタ"); }

bool TweetANEiOS::isSupported() const {
  return askOnIOS("isSupported", "iOSではない", "iOS用ツイートライブラリ非対応:");
}

std::string TweetANEiOS::tweet_text(const std::string& text) const { return post("tweetWithText", {text}); }

std::string TweetANEiOS::tweet_img(const std::string& text, const rt::BitmapData& bitmapData) const {
  return post("tweetWithTextImage", {text, pngOf(bitmapData)});
}

std::string TweetANEiOS::tweet_url(const std::string& text, const std::string& urlText) const {
  return post("tweetWithTextURL", {text, urlText});
}

bool TweetANEiOS::isSupportedIDFA() const {
  return askOnIOS("isSupportedIDFA", "iOSではないのでIDFAはサポートされていません",
                  "iOS用IDFA取得設定のエラー:");
}

std::string TweetANEiOS::get_adid() const {
  // This is false off iOS as well as when the native side says no, so getUUID is not called in
  // either case.
  if (!isSupportedIDFA()) {
    rt::log("iOS用IDFAは取得できない設定になっています");
    return {};
  }
  try {
    return textOf(binding_.call("getUUID"));
  } catch (const std::runtime_error& error) {
    rt::log(std::string("エラーでiOS用IDFA取得できませんでした:") + error.what());
    return {};
  }
}

bool TweetANEiOS::askOnIOS(std::string_view function, std::string_view logElsewhere,
                           const std::string& logFailure) const {
  if (!rt::Runtime::current().host().device.facts().isIOS()) {
    rt::log(logElsewhere);
    return false;
  }
  try {
    // Only a bool that is true counts. Unlike with Binding::ask, the number 1 or the text "true"
    // gives false here.
    return binding_.call(function) == rt::NativeValue(true);
  } catch (const std::runtime_error& error) {
    rt::log(logFailure + error.what());
    return false;
  }
}

std::string TweetANEiOS::post(std::string_view function, const rt::NativeArguments& arguments) const {
  rt::log(function);
  try {
    // A missing extension does not throw but answers nothing, so the caller gets an empty text and
    // no failure is logged.
    return textOf(binding_.call(function, arguments));
  } catch (const std::runtime_error& error) {
    rt::log(std::string("ツイートライブラリに通信失敗:") + error.what());
    return error.what();
  }
}

}  // namespace vorlo
