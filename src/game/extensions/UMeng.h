#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "game/extensions/Binding.h"
#include "game/extensions/FunctionTable.h"

namespace vorlo {

/// The publisher's SDK for analytics, sharing and online parameters.
class UMeng : public FunctionTable {
 public:
  enum class ShareResult { Fail, Success, Cancel, ShowMenuView };
  struct Keys {
    std::string appKey, weixinAppKey, weixinAppSecret, qqAppId, facebookAppKey, twitterAppKey,
        twitterAppSecret;
  };

  static constexpr std::string_view EXTENSION_ID = "com.umeng.ane";

  UMeng();
  static UMeng& getInstance();

  static void startWithConfigure(const Keys& keys);
  static bool isIpad();

  static void eventWithLabel(const std::string& eventName, const std::string& label);
  static void eventWithAttributes(const std::string& eventName, const std::string& jsonAttributes);

  static void shareImangeText(const std::string& imageName, const std::string& shareText);
  static void shareWebUrl(const std::string& title, const std::string& desc, const std::string& url,
                          const std::string& thumImage);
  /// Each result has one listener; this replaces it.
  static void setShareListener(ShareResult result, std::function<void()> listener);

  /// What the SDK does not know comes from the settings. A parameter that is not set reads "" or "null".
  static std::string stringParams(const std::string& key);
  /// The same, but nothing when it is not set.
  static std::optional<std::string> onlineParam(const std::string& key);
  static bool boolParams(const std::string& key);

 private:
  static const Binding& sdk() { return getInstance().binding_; }
  void nativeCallBack(const std::string& code, const std::string& level) const;

  std::array<std::function<void()>, static_cast<int>(ShareResult::ShowMenuView) + 1> listeners_;
  Binding binding_;
};

}  // namespace vorlo
