/*
 * Stores what a web view is told in public members that a test can read or set, and a factory
 * hands out such views while remembering the latest.
 */
#pragma once

#include <stdexcept>
#include <vector>

#include "runtime/core/Lifetime.h"
#include "runtime/host/WebView.h"

namespace platform {

/// Remembers what it is told. It fetches, runs and draws nothing, and sends no event unless a test does.
class StandInWebView final : public rt::WebView {
 public:
  void setAttached(bool on) override { attached = on; }
  void setViewport(const rt::Rect& box) override { viewport = box; }
  void loadUrl(const std::string& url) override { load(url); }
  // The markup is not kept: the load is recorded under this address, which `location` then
  // returns.
  void loadHtml(const std::string&) override { load("about:blank"); }
  void stop() override {}
  std::string title() const override { return pageTitle; }
  std::string location() const override { return loads.empty() ? "" : loads.back(); }

  const rt::Lifetime& lifetime() const { return lifetime_; }

  bool attached = true;
  rt::Rect viewport;
  std::vector<std::string> loads;
  std::string pageTitle;
  // Makes `loadUrl` and `loadHtml` throw while it is set.
  bool refusesLoads = false;

 private:
  void load(const std::string& url) {
    // Comes before the recording, so a refused load leaves `loads` and `location` as they were.
    if (refusesLoads) throw std::runtime_error("the web view refuses to load");
    loads.push_back(url);
  }

  rt::Lifetime lifetime_;
};

class StandInWebViews final : public rt::WebViews {
 public:
  std::unique_ptr<rt::WebView> create() override {
    auto view = std::make_unique<StandInWebView>();
    // Ownership goes to the caller; this only refers to the view made last.
    newest = view.get();
    return view;
  }

  rt::Handle<StandInWebView> newest;
};

}  // namespace platform
