/*
 * Passes analytics events, sharing and parameter queries to the native SDK, and brings share
 * results back to the listeners. The static methods work on the instance that Main holds, which
 * must exist first. A text parameter is sought in the SDK, then in the settings, and onlineParam
 * sorts out the values that mean it is not set.
 */
#include "game/extensions/UMeng.h"

#include <sstream>

#include "game/Main.h"

namespace vorlo {
namespace {

/// An SDK may hand a count or a switch over as what it is, and not as a text.
std::optional<std::string> textOf(const rt::NativeValue& answer) {
  if (const auto* text = std::get_if<std::string>(&answer)) return *text;
  if (const auto* flag = std::get_if<bool>(&answer)) return *flag ? "true" : "false";
  if (const auto* whole = std::get_if<int>(&answer)) return std::to_string(*whole);
  // The stream writes up to six significant digits: 3.0 gives "3" and 1234567.0 gives
  // "1.23457e+06".
  if (const auto* real = std::get_if<double>(&answer)) return (std::ostringstream() << *real).str();
  return {};
}

}  // namespace

UMeng::UMeng() : binding_(EXTENSION_ID, std::bind_front(&UMeng::nativeCallBack, this)) {}

UMeng& UMeng::getInstance() { return *Main::getInstance().uMeng; }

void UMeng::startWithConfigure(const Keys& keys) {
  // The values cross without names, so their order alone tells them apart and must stay.
  sdk().call("startWithConfigure", {keys.appKey, keys.weixinAppKey, keys.weixinAppSecret, keys.qqAppId,
                                    keys.facebookAppKey, keys.twitterAppKey, keys.twitterAppSecret});
}

bool UMeng::isIpad() { return sdk().ask("isIpad"); }

void UMeng::eventWithLabel(const std::string& eventName, const std::string& label) {
  sdk().call("eventWithLabel", {eventName, label});
}

void UMeng::eventWithAttributes(const std::string& eventName, const std::string& jsonAttributes) {
  sdk().call("eventWithAttributes", {eventName, jsonAttributes});
}

void UMeng::shareImangeText(const std::string& imageName, const std::string& shareText) {
  sdk().call("shareImangeText", {imageName, shareText});
}

void UMeng::shareWebUrl(const std::string& title, const std::string& desc, const std::string& url,
                        const std::string& thumImage) {
  sdk().call("shareWebUrl", {title, desc, url, thumImage});
}

void UMeng::setShareListener(ShareResult result, std::function<void()> listener) {
  getInstance().listeners_[static_cast<int>(result)] = std::move(listener);
}

void UMeng::nativeCallBack(const std::string& code, const std::string& level) const {
  // {"what":1} calls the listener for Success, so the order of ShareResult must match the SDK's
  // numbers.
  Binding::dispatch("UMeng", code, level, listeners_);
}

std::string UMeng::stringParams(const std::string& key) {
  // Only an answer that is nothing leads on to the settings; an empty text from the SDK is
  // returned as it is.
  if (const auto text = textOf(sdk().call("stringParams", {key}))) return *text;
  const auto& builtIn = Main::getInstance().settings.onlineParameters;
  return builtIn.contains(key) ? builtIn.at(key) : "null";
}

std::optional<std::string> UMeng::onlineParam(const std::string& key) {
  std::string text = stringParams(key);
  // A parameter whose value really is the text "null" counts as not set too.
  if (text.empty() || text == "null") return {};
  return text;
}

// The settings are not consulted here, so without the extension the answer is false.
bool UMeng::boolParams(const std::string& key) { return sdk().ask("boolParams", {key}); }

}  // namespace vorlo
