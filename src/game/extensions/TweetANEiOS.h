#pragma once

#include <string>

#include "game/extensions/Binding.h"

namespace rt {
class BitmapData;
}

namespace vorlo {

/// The tweet sheet and the advertising id of iOS. No failure of the native side gets out of here.
class TweetANEiOS {
 public:
  static constexpr std::string_view EXTENSION_ID = "ane.quillfern.tweetiOS.TweetiOSANE";

  TweetANEiOS();

  bool isSupported() const;
  /// Each answers what the native side said, or the message of its failure.
  std::string tweet_text(const std::string& text) const;
  std::string tweet_img(const std::string& text, const rt::BitmapData& bitmapData) const;
  std::string tweet_url(const std::string& text, const std::string& urlText) const;

  bool isSupportedIDFA() const;
  /// Empty unless the player allows it.
  std::string get_adid() const;

 private:
  bool askOnIOS(std::string_view function, std::string_view logElsewhere,
                const std::string& logFailure) const;
  std::string post(std::string_view function, const rt::NativeArguments& arguments) const;

  Binding binding_;
};

}  // namespace vorlo
