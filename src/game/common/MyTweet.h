#pragma once

#include <string>

#include "game/extensions/TweetANEiOS.h"

namespace vorlo {

/// Posts share texts through the tweet sheet or our web page, and knows the advertising id.
class MyTweet {
 public:
  MyTweet(std::string domain, std::string appName, const std::string& appPrefix);

  std::string get_ad_id() const;

  void _send_for_image(const std::string& message, const rt::BitmapData& bitmap) const;
  void _send_for_image_movie(const std::string& message, const rt::BitmapData& bitmap,
                             const std::string& movieUrl) const;
  void _send_for_movie(const std::string& message, const std::string& movieUrl) const;

 private:
  std::string shareText(const std::string& message) const;
  void postPicture(const std::string& text, const rt::BitmapData& bitmap) const;
  void postOnWeb(const std::string& text) const;

  std::string domain, appName, appPrefix;
  TweetANEiOS tweetANEiOS;
};

}  // namespace vorlo
