#pragma once

#include <functional>
#include <string>

#include "game/extensions/Binding.h"

namespace vorlo {

/// The publisher's service for redeem codes.
class Award {
 public:
  /// Gets the service's answer, a JSON text, unread.
  using Listener = std::function<void(const std::string&)>;

  static constexpr std::string_view EXTENSION_ID = "com.tamsel.award";

  Award();
  static Award& getInstance();

  /// Whether the campaign is open.
  bool useAward() const;
  /// Submits a code. One of the two listeners hears the answer, if one ever comes.
  void getAward(const std::string& cCode, const std::string& appId) const;
  void setGetAwardFailListener(Listener listener) { getAwardFailListener = std::move(listener); }
  void setgetAwardSuccessListener(Listener listener) { getAwardSuccessListener = std::move(listener); }

 private:
  void nativeCallBack(const std::string& code, const std::string& level) const;

  Listener getAwardFailListener, getAwardSuccessListener;
  Binding binding_;
};

}  // namespace vorlo
