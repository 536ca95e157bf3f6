#pragma once

#include <cairo.h>

#include "platform/Owned.h"
#include "runtime/host/Rasteriser.h"

namespace platform {

using CairoSurface = Owned<cairo_surface_t, cairo_surface_destroy>;

/// The image's own pixels as a cairo surface, whose (0, 0) is the first of them.
CairoSurface surfaceOver(const rt::Image& image);

/// Draws on an image with cairo, in the coordinates that the image's `left` and `top` are given in.
class Canvas {
 public:
  explicit Canvas(rt::Image& image);

  /// Applies to all that follows.
  void transform(const rt::Matrix& matrix);
  void clip(const rt::Rect& box, const rt::Matrix& matrix);

  void fill(const rt::Rect& box, rt::Rgb color);
  void draw(const rt::Image& image, double alpha = 1);
  void drawThrough(const rt::Image& image, const rt::Image& mask);
  /// Fills with `color` as far as `mask` is opaque.
  void fillThrough(rt::Rgb color, const rt::Image& mask);

  cairo_t* context() const { return context_.get(); }

 private:
  void setSource(rt::Rgb color);
  void setSource(const rt::Image& image);
  void paintThrough(const rt::Image& mask);

  Owned<cairo_t, cairo_destroy> context_;
};

}  // namespace platform
