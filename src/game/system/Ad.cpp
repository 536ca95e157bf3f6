/*
 * Drives a web page laid over a rectangle of the screen and decides when it can be seen. The web
 * view's events set `ngFlg` and `compFlg`; together with `StartFlg` and the pause flags these lead
 * to `show` or `hide`, and DISPLAY_OK or DISPLAY_NG tells listeners about it. `tick` counts
 * towards the next load, and `request` starts the count again. A hidden page stays loaded, so it
 * can come back without a new request.
 */
#include "game/system/Ad.h"

#include <cmath>
#include <stdexcept>

#include "game/Main.h"
#include "game/common/MyUtil.h"
#include "game/system/AdManager.h"
#include "game/system/AdNG.h"
#include "runtime/Runtime.h"
#include "runtime/core/Log.h"
#include "runtime/host/WebView.h"

namespace vorlo {
namespace {

constexpr int kStripHeight = 100;
constexpr int reload_sec_ng = 10;

}  // namespace

Ad::Ad(Main& main, AdManager& adManager, std::string url, int reloadSec, int width, int height)
    : main(main),
      adManager(adManager),
      adUrl(std::move(url)),
      reload_sec(reloadSec),
      url_width(width),
      url_height(height) {
  if (reloadSec < 30) throw std::invalid_argument("AD ERROR:リロード秒数は30秒以上にしてください");
  webView = rt::Runtime::current().host().webViews.create();
  webView->setViewport({-1000, -1000, 1.0 * width, 1.0 * height});
  // The callbacks hold `this`. `events_` is declared after `webView`, so the subscriptions are
  // destroyed before the view.
  events_.push_back(webView->failed.listen([this] { fail(); }));
  events_.push_back(webView->completed.listen([this] { onComplete(); }));
  events_.push_back(webView->navigating.listen([this](rt::Navigation& to) { onNavigation(to); }));
}

// Defined here because the header only declares `rt::WebView`, and the `unique_ptr` needs the full
// type to delete it.
Ad::~Ad() = default;

void Ad::_setOnlyEdge(Edge edge, std::optional<double> x) {
  const bool ofDisplay = edge == Edge::DisplayHeader || edge == Edge::DisplayFotter;
  const bool atTop = edge == Edge::StageHeader || edge == Edge::DisplayHeader;
  // Half of what the display has beyond the stage: with 40 more in height the margin is 20, so a
  // display header starts at y -20 and a display footer ends 20 below the stage.
  const double marginX = ofDisplay ? (main.displayWidth - Main::stageWidth) / 2.0 : 0;
  const double marginY = ofDisplay ? (main.displaynHeight - Main::stageHeight) / 2.0 : 0;
  const double y = atTop ? -marginY : Main::stageHeight + marginY - kStripHeight;
  _set_position_old({x.value_or(-marginX), y, 1.0 * main.displayWidth, kStripHeight});
}

void Ad::_set_position(const rt::DisplayObject& target) {
  taraget_name = target.name();
  const rt::Point origin = MyUtil::getGlobalPoint(target);
  _set_position_old({origin.x, origin.y, target.width(), target.height()});
}

void Ad::_set_position_old(const rt::Rect& area) {
  // Cut before the comparison, so a width of 320.6 matches a page of 320. A different size is only
  // logged, and the area is used all the same.
  area_ = {std::trunc(area.x), std::trunc(area.y), std::trunc(area.width), std::trunc(area.height)};
  if (area_.width != url_width || area_.height != url_height) {
    const auto size = [](int width, int height) {
      return std::to_string(width) + "x" + std::to_string(height);
    };
    rt::log("※警告！！！！！！！！！！！！[" + taraget_name + "] のサイズが違うよ！！" +
            size(static_cast<int>(area_.width), static_cast<int>(area_.height)) + " → " +
            size(url_width, url_height));
  }
  if (is_start() && !chudanFlg) {
    show();
  } else {
    hide();
  }
}

void Ad::_reload_sec_over() {
  if (ngFlg != PageState::Loaded || timerCnt >= reload_sec) _reload();
}

void Ad::_stop() {
  StartFlg = chudanFlg = false;
  DISPLAY_NG.emit();
  hide();
}

void Ad::_chudan() {
  hide();
  DISPLAY_NG.emit();
  // `onComplete` keeps a page hidden while this is set, and `_onActive` clears it.
  if (timerFlg) chudanFlg = true;
}

void Ad::_onActive() {
  chudanFlg = false;
  if (is_start()) {
    show();
    DISPLAY_OK.emit();
  } else if (StartFlg && ngFlg == PageState::Failed) {
    _reload();
  }
}

void Ad::tick() {
  if (main.chudanFlg) {
    // The count is kept, but a page that completes while this is false stays hidden.
    timerFlg = false;
    return;
  }
  const bool failed = ngFlg == PageState::Failed;
  // With `reload_sec` at 30 the thirtieth call gets through; after a failure the tenth does.
  if (++timerCnt < (failed ? reload_sec_ng : reload_sec)) return;
  if (failed) {
    ngFlg = PageState::NeverLoaded;  // or the retry's success would be taken for an error page
    if (!request()) return;
  }
  if (!StartFlg) return;
  adUrl_ram = withCacheBuster(adUrl) + "&" + QueryValue("ad_id", adManager.ad_id).text;
  request();
}

void Ad::show() { webView->setViewport(area_); }

void Ad::hide() { webView->setViewport({area_.x, -2000, area_.width, area_.height}); }

void Ad::fail() {
  ngFlg = PageState::Failed;
  hide();
  DISPLAY_NG.emit();
}

bool Ad::request() {
  // Reset before the load is tried, so that a load that throws also waits its full time before the
  // next try.
  timerCnt = 0;
  compFlg = false;
  try {
    url_html ? webView->loadHtml(*url_html) : webView->loadUrl(adUrl_ram);
    return true;
  } catch (const std::runtime_error&) {
    fail();
    return false;
  }
}

bool Ad::covered() const {
  // An interstitial covers only the ads outside it: the frame with `shurui` 1 lies inside and
  // stays visible.
  return adManager._is_disp_jishaZengamen() || adManager._is_disp_jishaWall() ||
         (adManager._is_disp_interAdMC() && shurui == 0);
}

void Ad::onComplete() {
  // After a failure the view may still complete with an error page, which must not be shown.
  if (ngFlg == PageState::Failed) return hide();
  // Once a page has completed, another completion without a title changes nothing.
  if (compFlg && webView->title().empty()) return;
  adManager.checkOKFlg = true;
  // Set even if the page stays hidden below, so that `_onActive` can show it later.
  ngFlg = PageState::Loaded;
  compFlg = true;
  if (!StartFlg || !timerFlg || chudanFlg) {
    hide();
    DISPLAY_NG.emit();
  } else if (covered()) {
    _chudan();
  } else {
    show();
    DISPLAY_OK.emit();
  }
}

void Ad::onNavigation(rt::Navigation& navigation) {
  const auto keptInside = adManager.adNG->get_ng_list();
  // Until the first completion the navigation is the ad's own load, and cancelling it would leave
  // the rectangle without a page.
  if (keptInside.empty() || !compFlg || staysOnPage(webView->location(), navigation.location)) return;
  for (const std::string& entry : keptInside) {
    const std::string fragment = MyUtil::trim(entry);
    // Blank entries are skipped, as an empty fragment is found in every address and would keep all
    // links inside.
    if (!fragment.empty() && navigation.location.find(fragment) != std::string::npos) return;
  }
  navigation.cancelled = true;
  CLICK.emit();
  MyUtil::webOpen(navigation.location);
}

}  // namespace vorlo
