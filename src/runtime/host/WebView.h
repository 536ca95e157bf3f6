#pragma once

#include <memory>
#include <string>

#include "runtime/core/Geometry.h"
#include "runtime/core/Signal.h"

namespace rt {

struct Navigation {
  std::string location;
  bool cancelled = false;  ///< a listener sets it to keep the view where it is
};

/// A browser pane over the stage. Its events come between frames, and a listener may destroy it.
class WebView {
 public:
  virtual ~WebView() = default;

  /// A new view is attached.
  virtual void setAttached(bool attached) = 0;
  /// In stage coordinates.
  virtual void setViewport(const Rect& viewport) = 0;
  /// Both throw std::runtime_error when the load cannot even begin.
  virtual void loadUrl(const std::string& url) = 0;
  virtual void loadHtml(const std::string& html) = 0;
  virtual void stop() = 0;
  virtual std::string title() const = 0;
  virtual std::string location() const = 0;

  Signal<> completed, failed;
  Signal<Navigation&> navigating;
};

class WebViews {
 public:
  virtual ~WebViews() = default;

  virtual std::unique_ptr<WebView> create() = 0;
};

}  // namespace rt
