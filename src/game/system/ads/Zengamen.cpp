/*
 * Shows a web page as an ad, with a loading animation until the page is complete. _start adds the
 * clip to the main one and starts the page and a time limit; _complete cancels the limit and
 * reveals the frame. The close button and the limit both go through call_zengamen_stop, and that
 * and an error through park, which deletes the web view.
 */
#include "game/system/ads/Zengamen.h"

#include "game/Main.h"
#include "game/system/AdManager.h"
#include "runtime/Runtime.h"

namespace vorlo {
namespace {

constexpr rt::Rect kWebArea{80, 438, 480, 400};
constexpr rt::Point kParked{-3000, -3000};
constexpr rt::Millis kLoadLimit = 3000;

std::string pageAddress(const Main& main, const AppIdentity& app) {
  return webAddress(app.domain, "/app_cm/300x250_disp_ver2.php",
                    {{"app_id", app.appID},
                     {"d_h", main.displaynHeight},
                     {"d_w", main.displayWidth},
                     {"v_no", app.vNo},
                     {"airVer", runtimeVersion()}});
}

}  // namespace

Zengamen::Zengamen(Main& main, const AppIdentity& app, int look)
    : Clip("Zengamen"),
      adZengamen(
          pageAddress(main, app), OwnAppPage::Hiding::Detach, [this] { _complete(); }, [this] { _error(); }),
      oya(main) {
  setName("jishaZengamen");
  ad_waku.gotoAndStop(look <= 1 ? 1 : 2);
  closePress_ = ad_waku.part("close_btn").pressed.listen([this](const auto&) { call_zengamen_stop(); });
  // The close button is part of this frame, so it appears with the finished page; before that the
  // time limit closes the ad.
  ad_waku.hide();
  loading.stop();
  moveTo(kParked);
}

void Zengamen::_start() {
  adZengamen._set(kWebArea);
  show();
  ad_waku.hide();
  loading.show();
  loading.play();
  oya.addChild(shared_from_this());
  if (failed_) return;
  moveTo({0, 0});
  timer = rt::Runtime::current().timers().after(kLoadLimit, [this] { call_zengamen_stop(); });
  adZengamen._start();
}

void Zengamen::call_zengamen_stop() {
  hide();
  loading.stop();
  park();
  removeFromParent();
}

void Zengamen::_complete() {
  timer.cancel();
  ad_waku.show();
  loading.hide();
  loading.stop();
}

void Zengamen::_error() {
  failed_ = true;
  park();
}

void Zengamen::park() {
  // Without this the limit could fire after the ad has closed and stop it a second time.
  timer.cancel();
  moveTo(kParked);
  adZengamen._deleteWebView();
  oya.adManager->_adActiveAll();
}

}  // namespace vorlo
