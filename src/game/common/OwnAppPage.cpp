/*
 * Keeps one of our own pages in a web view that is loaded out of sight and brought in when wanted.
 * `StartFlg` says whether the page is wanted and `ngFlg` how its loading went; it shows when both
 * agree, whichever comes first. `_stop` keeps the loaded page for a quick return, while
 * `_deleteWebView` drops it.
 */
#include "game/common/OwnAppPage.h"

#include <stdexcept>

#include "game/Main.h"
#include "game/common/MyUtil.h"
#include "runtime/Runtime.h"
#include "runtime/host/WebView.h"

namespace vorlo {

OwnAppPage::OwnAppPage(std::string url, Hiding hiding, std::function<void()> onShown,
                       std::function<void()> onError)
    : adUrl(std::move(url)), hiding_(hiding), onShown_(std::move(onShown)), onError_(std::move(onError)) {}

OwnAppPage::~OwnAppPage() = default;

void OwnAppPage::_set(const rt::Rect& area) {
  area_ = area;
  _createWebView();
  webView->setViewport(aboveScreen());
}

void OwnAppPage::_start() {
  _createWebView();
  // Set before the request, because `onComplete` reads it to decide whether to show the page.
  StartFlg = true;
  if (ngFlg != PageState::Loaded) return request();
  show();
  onShown_();
}

void OwnAppPage::_stop() {
  StartFlg = false;
  hide();
}

void OwnAppPage::_deleteWebView() {
  // The listeners go before the view whose events they listen to. `ngFlg` may stay stale, as
  // `_createWebView` resets it with the next view.
  events_.clear();
  webView.reset();
  StartFlg = false;
}

// `StartFlg` is left alone, so `_onActive` can bring the page back.
void OwnAppPage::_chudan() {
  if (webView && hiding_ == Hiding::Detach) webView->stop();
  hide();
}

void OwnAppPage::_onActive() {
  if (!webView) return;
  if (ngFlg == PageState::Failed) {
    // A failed page is retried even if it isn't wanted now; `onComplete` then just keeps it ready.
    request();
  } else if (StartFlg && ngFlg == PageState::Loaded) {
    show();
  }
}

void OwnAppPage::_createWebView() {
  if (webView) return;
  webView = rt::Runtime::current().host().webViews.create();
  events_.push_back(webView->failed.listen([this] { fail(); }));
  events_.push_back(webView->completed.listen([this] { onComplete(); }));
  events_.push_back(webView->navigating.listen([this](rt::Navigation& to) { onNavigation(to); }));
  ngFlg = PageState::NeverLoaded;
}

void OwnAppPage::request() {
  ngFlg = PageState::NeverLoaded;
  // The exact address is kept, since `onNavigation` compares the view's location with it.
  adUrl_ram = withCacheBuster(adUrl);
  try {
    webView->loadUrl(adUrl_ram);
  } catch (const std::runtime_error&) {
    fail();
  }
}

rt::Rect OwnAppPage::aboveScreen() const {
  return {area_.x, hiding_ == Hiding::Detach ? -1000.0 : -2000.0, area_.width, area_.height};
}

void OwnAppPage::show() {
  webView->setAttached(true);
  webView->setViewport(area_);
}

void OwnAppPage::hide() {
  // `_stop` and `_chudan` may come before any view exists.
  if (!webView) return;
  if (hiding_ == Hiding::Detach) webView->setAttached(false);
  webView->setViewport(aboveScreen());
}

void OwnAppPage::fail() {
  ngFlg = PageState::Failed;
  hide();
  onError_();
}

void OwnAppPage::onComplete() {
  // A server's error page also completes normally, so its title has to tell.
  if (isErrorPageTitle(webView->title())) return fail();
  ngFlg = PageState::Loaded;
  if (!StartFlg) return;
  show();
  onShown_();
}

// Only a link on our own page leaves for the browser. The ad network's clicks are counted inside the view.
void OwnAppPage::onNavigation(rt::Navigation& navigation) const {
  if (containsAfterStart(navigation.location, Main::getInstance().settings.adClickHost)) return;
  // Until our page has loaded, navigations belong to the loading itself and must pass.
  if (ngFlg != PageState::Loaded || webView->location() != adUrl_ram) return;
  if (staysOnPage(adUrl_ram, navigation.location)) return;
  // Cancelled so that the view stays on our page while the link opens outside.
  navigation.cancelled = true;
  MyUtil::webOpen(navigation.location);
}

}  // namespace vorlo
