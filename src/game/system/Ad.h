#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/common/AdPages.h"
#include "runtime/core/Geometry.h"
#include "runtime/core/Signal.h"

namespace rt {
class DisplayObject;
class WebView;
struct Navigation;
}  // namespace rt

namespace vorlo {

class AdManager;
class Main;

/// A rectangle of the screen for a page of our house-ad server. It hides by moving above the screen.
///
/// House ads are switched off in this edition: nothing sets `StartFlg` or runs `tick`, so no page is asked
/// for.
class Ad {
 public:
  enum class Edge { StageHeader, StageFotter, DisplayHeader, DisplayFotter };

  /// Throws std::invalid_argument when it would reload more often than every 30 seconds.
  Ad(Main& main, AdManager& adManager, std::string url, int reloadSec, int width, int height);
  ~Ad();

  /// Shows this document instead of asking for the address.
  void setHtml(std::string html) { url_html = std::move(html); }

  /// Makes it a strip along that edge, as wide as the visible area. `x` replaces the edge's own.
  void _setOnlyEdge(Edge edge, std::optional<double> x = {});
  /// Lays it over that object.
  void _set_position(const rt::DisplayObject& target);
  void _set_position_old(const rt::Rect& area);

  // The three ways to a page, all switched off.
  void _start(const rt::DisplayObject* /*target*/ = nullptr) {}
  void _start(const rt::DisplayObject& target) { _start(&target); }
  void _reload() {}

  void _reload_sec_over();
  void _stop();
  void _chudan();
  void _onActive();
  /// One second of the reload timer.
  void tick();

  bool is_conmplete() const { return ngFlg == PageState::Loaded && compFlg; }
  bool is_start() const { return is_conmplete() && StartFlg; }

  rt::Signal<> DISPLAY_OK, DISPLAY_NG, CLICK;

  bool StartFlg = false;
  bool timerFlg = false;  ///< the reload timer runs
  int shurui = 0;         ///< 1 for the frame inside the house interstitial

 private:
  void show();
  void hide();
  void fail();
  bool request();
  bool covered() const;
  void onComplete();
  void onNavigation(rt::Navigation& navigation);

  Main& main;
  AdManager& adManager;
  std::string adUrl, adUrl_ram, taraget_name;
  std::optional<std::string> url_html;
  int reload_sec, url_width, url_height;
  int timerCnt = 0;
  PageState ngFlg = PageState::NeverLoaded;
  bool compFlg = false;  ///< the last request has completed
  bool chudanFlg = false;
  rt::Rect area_{-1000, -1000, 0, 0};
  std::unique_ptr<rt::WebView> webView;
  std::vector<rt::Subscription> events_;
};

}  // namespace vorlo
