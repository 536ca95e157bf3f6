#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/common/AdPages.h"
#include "runtime/core/Geometry.h"
#include "runtime/core/Signal.h"

namespace rt {
class WebView;
struct Navigation;
}  // namespace rt

namespace vorlo {

/// The web part of the full screen and of the wall: loads a page about our other games, judges it, and sends
/// its links to the browser.
class OwnAppPage {
 public:
  enum class Hiding { Detach, MoveAway };

  OwnAppPage(std::string url, Hiding hiding, std::function<void()> onShown, std::function<void()> onError);
  ~OwnAppPage();

  /// Says where it shows, and makes the web view if there is none.
  void _set(const rt::Rect& area);
  /// Shows the page at once if it has it, else asks for it.
  void _start();
  /// Keeps the page for the next start.
  void _stop();
  void _deleteWebView();
  void _chudan();
  void _onActive();

  bool started() const { return StartFlg; }

 private:
  void _createWebView();
  void request();
  rt::Rect aboveScreen() const;
  void show();
  void hide();
  void fail();
  void onComplete();
  void onNavigation(rt::Navigation& navigation) const;

  std::string adUrl, adUrl_ram;
  Hiding hiding_;
  std::function<void()> onShown_, onError_;
  rt::Rect area_;
  PageState ngFlg = PageState::NeverLoaded;
  bool StartFlg = false;
  std::unique_ptr<rt::WebView> webView;
  std::vector<rt::Subscription> events_;
};

}  // namespace vorlo
