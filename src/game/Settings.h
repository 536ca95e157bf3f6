#pragma once

#include <map>
#include <string>
#include <vector>

namespace vorlo {

/// What ties a build to its maker and its outside services. A service whose host is empty is never asked.
struct Settings {
  std::string appName = "Vorlo 3";
  /// Names the application's store, the database files and the paths on the maker's server.
  std::string appPrefix = "vorlo3";
  std::string vNo = "1.0.0";
  /// The game's id in the app store.
  int appID = 0;
  /// The maker's web server.
  std::string domain;
  /// The maker's push server.
  std::string push_domain;
  /// Serves the test page of the rectangle ad.
  std::string testAdHost;
  /// Part of the addresses through which the ad network counts clicks on our own pages.
  std::string adClickHost;

  // The ad network's units. L2 is the one to fall back on.
  std::string bannerUnitId = "banner";
  std::string videoUnitId = "video-1", videoUnitIdL2 = "video-2";
  std::string intersUnitId = "interstitial-1", intersUnitIdL2 = "interstitial-2";

  /// Where the game is reviewed.
  std::string storePage;
  /// The publisher's other games in the app store.
  std::string publisherPage;
  /// Our stickers in the messenger's shop.
  std::string LINK_LINE_STAMP;

  /// The game's id at the publisher's redeem service.
  std::string campaignAppID = "0";
  /// The campaign's short video for each stage but the last, in display order.
  std::vector<std::string> campaignLinks;
  /// The online parameters, for as far as the analytics service gives none.
  std::map<std::string, std::string> onlineParameters;
};

}  // namespace vorlo
