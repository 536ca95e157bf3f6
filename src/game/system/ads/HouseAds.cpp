/*
 * Builds and keeps the ads from our own server, and sees that the clip, the full screen and the
 * wall make way for each other. Web frames are made by the `add...` methods and then driven
 * together through `adArr`. The `use...` methods prepare the larger ads, and without that
 * preparation the matching `_start...` methods do nothing.
 */
#include "game/system/ads/HouseAds.h"

#include "game/Main.h"
#include "game/common/MyUtil.h"
#include "game/lib/InterAdMC.h"
#include "game/system/ads/Appjisha.h"
#include "game/system/ads/Zengamen.h"

namespace vorlo {
namespace {

constexpr int reload_sec = 60;

}  // namespace

HouseAds::HouseAds(Main& main, AdManager& manager, AppIdentity app)
    : lastCMTime(MyUtil::nowSec()), main_(main), manager_(manager), app_(std::move(app)) {}

// These refer to the manager, so they must not stay behind in the display tree.
HouseAds::~HouseAds() {
  if (interAdMC) interAdMC->removeFromParent();
  if (jishaZengamen) jishaZengamen->removeFromParent();
  if (jishaWall) jishaWall->removeFromParent();
}

// The app's identity and the sizes come first, then the page's own parameters, then the versions.
// The prefix appears twice in the path: prefix "abc" and page "_icon.php" give
// "/ad/abc/abc_icon.php".
std::string HouseAds::pageAddress(const std::string& page, const Query& own) const {
  Query query{{"app_id", app_.appID},
              {"s_h", Main::stageHeight},
              {"s_w", Main::stageWidth},
              {"d_h", main_.displaynHeight},
              {"d_w", main_.displayWidth}};
  query.insert(query.end(), own.begin(), own.end());
  query.insert(query.end(), {{"v_no", app_.vNo}, {"airVer", runtimeVersion()}});
  return webAddress(app_.domain, "/ad/" + app_.appPrefix + "/" + app_.appPrefix + page, query);
}

Ad& HouseAds::addFrame(std::string url, int width, int height) {
  // The vector holds pointers, so the returned reference stays valid as more frames are added.
  // Frames are not taken out again; they live as long as this object.
  Ad& ad =
      *adArr.emplace_back(std::make_unique<Ad>(main_, manager_, std::move(url), reload_sec, width, height));
  // The frame starts outside the visible area, at its full size, until it is given a place.
  ad._set_position_old({-1000, -1000, 1.0 * width, 1.0 * height});
  return ad;
}

Ad& HouseAds::addFotter() {
  Ad& ad = addFrame(pageAddress("_fotter.php"), main_.displayWidth, 100);
  ad._setOnlyEdge(Ad::Edge::DisplayFotter);
  return ad;
}

Ad& HouseAds::addHeader() {
  Ad& ad = addFrame(pageAddress("_header.php"), main_.displayWidth, 100);
  ad._setOnlyEdge(Ad::Edge::DisplayHeader);
  return ad;
}

Ad& HouseAds::addRectangle(int width) {
  // The height keeps the proportion of 600 to 500 in whole numbers: a width of 300 gives 250.
  Ad& ad = addFrame(webAddress(main_.settings.testAdHost, "/testInterAD.html"), width, 500 * width / 600);
  ad.setHtml("");
  return ad;
}

Ad& HouseAds::addInFeed(int allWidth, int iconWidth, const std::string& bg, const std::string& text) {
  const Query own{{"icon_width", iconWidth}, {"all_width", allWidth}, {"bgcolor", bg}, {"textcolor", text}};
  return addFrame(pageAddress("_feed.php", own), allWidth, iconWidth);
}

Ad& HouseAds::addNativeWide(int width, const std::string& bg, const std::string& text) {
  const Query own{{"width", width}, {"bgcolor", bg}, {"textcolor", text}};
  // The height is three fifths of the width, rounded down: 150 gives 90, and 300 gives 180.
  return addFrame(pageAddress("_300_180.php", own), width, 90 * width / 150);
}

Ad& HouseAds::addIcon(int width, const std::string& bg) {
  return addFrame(pageAddress("_icon.php", {{"width", width}, {"bgcolor", bg}, {"icon_no", 1}}), width,
                  width);
}

void HouseAds::_adChudanAll() {
  for (const auto& ad : adArr) ad->_chudan();
}

void HouseAds::_adActiveAll() {
  for (const auto& ad : adArr) ad->_onActive();
}

void HouseAds::_adStopAll() {
  for (const auto& ad : adArr) ad->_stop();
}

void HouseAds::useInterAdMC() {
  interAdMC = rt::make<InterAdMC>(main_, manager_, pageAddress("_600_500.php", {{"width", 600}}), "");
  main_.addChild(interAdMC);
}

bool HouseAds::_start_interAdMC() { return interAdMC && interAdMC->_start(); }

void HouseAds::_stop_interAdMC() {
  if (interAdMC) interAdMC->_stop();
}

bool HouseAds::_is_disp_interAdMC() const { return interAdMC && interAdMC->dispFlg; }

// The flag outlives the clip: after `_stop_jishaZengamen` has dropped the clip,
// `_start_jishaZengamen` still counts and clears the other ads.
void HouseAds::useJishaZengamen(double alpha) {
  useJishaZengamenFlg = true;
  jishaZengamen = rt::make<Zengamen>(main_, app_, 1);
  jishaZengamen->set_alpha(alpha);
}

void HouseAds::_start_jishaZengamen() {
  if (!useJishaZengamenFlg) return;
  ++zengamenCnt;
  _stop_interAdMC();
  _stop_jishaWall();
  // This has to come last, because stopping an open wall makes the manager activate the web frames
  // again.
  _adChudanAll();
}

void HouseAds::_stop_jishaZengamen() {
  if (!jishaZengamen) return;
  // A running page is stopped before its clip is let go. Afterwards there is no full screen until
  // `useJishaZengamen` makes a new one.
  if (_is_disp_jishaZengamen()) jishaZengamen->call_zengamen_stop();
  std::exchange(jishaZengamen, nullptr)->removeFromParent();
}

bool HouseAds::_is_disp_jishaZengamen() const { return jishaZengamen && jishaZengamen->adZengamen.started(); }

void HouseAds::useJishaWall(rt::BitmapData background, rt::BitmapData closeButton, rt::BitmapData title) {
  // Only the pictures are kept here; the wall itself is built at its first start.
  wallPictures_ = {std::move(background), std::move(closeButton), std::move(title)};
}

void HouseAds::_start_jishaWall() {
  if (!wallPictures_) return;
  // The wall is reused from one start to the next, until `yieldScreen` discards it.
  if (!jishaWall) {
    jishaWall = rt::make<Appjisha>(main_, app_, *wallPictures_);
    main_.addChild(jishaWall);
  }
  jishaWall->_start();
  _stop_interAdMC();
  _stop_jishaZengamen();
  _adChudanAll();
}

void HouseAds::_stop_jishaWall() {
  // The check matters: `call_stop` on a wall that is not open would still have the manager
  // activate the web frames.
  if (_is_disp_jishaWall()) jishaWall->call_stop();
}

bool HouseAds::_is_disp_jishaWall() const { return jishaWall && jishaWall->adZengamen.started(); }

// The full screen and the wall are given up altogether, while the interstitial clip stays and only
// its ad is interrupted. The wall is stopped while `jishaWall` still points to it, and then its
// web view is deleted. The pictures remain, so `_start_jishaWall` can build a new wall later.
void HouseAds::yieldScreen() {
  if (interAdMC) interAdMC->ad._chudan();
  _stop_jishaZengamen();
  _stop_jishaWall();
  if (const auto wall = std::exchange(jishaWall, nullptr)) {
    wall->adZengamen._deleteWebView();
    wall->removeFromParent();
  }
}

}  // namespace vorlo
