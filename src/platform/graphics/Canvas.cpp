/*
 * Lets cairo draw straight into an image's pixels. Targets, sources and masks are all placed by
 * their own `left` and `top`, so images in the same coordinates line up without further sums. The
 * surfaces borrow the pixels, so an image must neither go away nor be resized while a Canvas draws
 * on it.
 */
#include "platform/graphics/Canvas.h"

namespace platform {

CairoSurface surfaceOver(const rt::Image& image) {
  // cairo has no read-only surfaces; it writes only to the one that a Canvas is made for.
  auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(image.pixels.data()));
  return CairoSurface(cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, image.width,
                                                          image.height, image.width * 4));
}

// The context takes its own reference to the surface, so the temporary one may go at once.
Canvas::Canvas(rt::Image& image) : context_(cairo_create(surfaceOver(image).get())) {
  cairo_translate(context(), -image.left, -image.top);
}

void Canvas::transform(const rt::Matrix& matrix) {
  const cairo_matrix_t same{matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
  cairo_transform(context(), &same);
}

void Canvas::clip(const rt::Rect& box, const rt::Matrix& matrix) {
  // The saved state holds the matrix but not the path. So the box is traced under `matrix`, the
  // old matrix returns, and the traced path still clips.
  cairo_save(context());
  transform(matrix);
  cairo_rectangle(context(), box.x, box.y, box.width, box.height);
  cairo_restore(context());
  cairo_clip(context());
}

void Canvas::fill(const rt::Rect& box, rt::Rgb color) {
  setSource(color);
  cairo_rectangle(context(), box.x, box.y, box.width, box.height);
  cairo_fill(context());
}

void Canvas::draw(const rt::Image& image, double alpha) {
  setSource(image);
  cairo_paint_with_alpha(context(), alpha);
}

void Canvas::drawThrough(const rt::Image& image, const rt::Image& mask) {
  setSource(image);
  paintThrough(mask);
}

void Canvas::fillThrough(rt::Rgb color, const rt::Image& mask) {
  setSource(color);
  paintThrough(mask);
}

void Canvas::setSource(rt::Rgb color) {
  // Red is in the highest of the three bytes: 0xff8000 gives 1, about 0.5 and 0.
  const auto channel = [color](int shift) { return ((color >> shift) & 0xff) / 255.0; };
  cairo_set_source_rgb(context(), channel(16), channel(8), channel(0));
}

void Canvas::setSource(const rt::Image& image) {
  cairo_set_source_surface(context(), surfaceOver(image).get(), image.left, image.top);
}

void Canvas::paintThrough(const rt::Image& mask) {
  cairo_mask_surface(context(), surfaceOver(mask).get(), mask.left, mask.top);
}

}  // namespace platform
