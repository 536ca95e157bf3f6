#pragma once

#include <glib-object.h>
#include <librsvg/rsvg.h>

#include <optional>
#include <string>

#include "platform/Owned.h"
#include "runtime/host/Rasteriser.h"

namespace platform {

using SvgHandle = Owned<RsvgHandle, g_object_unref>;

// Both throw std::runtime_error if the drawing is not sound SVG.

rt::Rect measureSvg(const rt::Svg& drawing);
/// Every translucent group costs a layer as large as `target`, so keep that tight around the drawing.
void paintSvg(const rt::Svg& drawing, const rt::Matrix& matrix, rt::Image& target);

/// A drawing to be painted a part at a time by one thread. Reading one costs as much as painting a few
/// hundred thousand of its pixels, so a large drawing painted in bands is read once for all of them, unless
/// it has layers: each of those would then be as large as the whole drawing.
class SvgPainting {
 public:
  /// `reach` holds all the ink that `matrix` brings, in pixels.
  SvgPainting(const rt::Svg& drawing, const rt::Matrix& matrix, const rt::Rect& reach);

  /// Draws over what `target` holds, which lies within the reach.
  void paint(rt::Image& target) const;
  bool isReadOnce() const { return shared_ != nullptr; }

 private:
  std::string document_;
  rt::Matrix matrix_;
  rt::Rect reach_;
  std::optional<rt::Rect> crop_;
  SvgHandle shared_;
};

}  // namespace platform
