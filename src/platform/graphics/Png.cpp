/*
 * Writes images as PNG through cairo, either to memory or to a file, reading the image's own
 * pixels without a copy.
 */
#include "platform/graphics/Png.h"

#include <stdexcept>

#include "platform/graphics/Canvas.h"

namespace platform {

std::string encodePng(const rt::Image& image) {
  // Cairo hands over the file in pieces, in order, and passes `&file` back as the first argument.
  const auto append = [](void* file, const unsigned char* bytes, unsigned size) {
    static_cast<std::string*>(file)->append(bytes, bytes + size);
    return CAIRO_STATUS_SUCCESS;
  };
  std::string file;
  cairo_surface_write_to_png_stream(surfaceOver(image).get(), append, &file);
  return file;
}

void savePng(const rt::Image& image, const std::string& path) {
  const cairo_status_t status = cairo_surface_write_to_png(surfaceOver(image).get(), path.c_str());
  if (status != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + path + ": " + cairo_status_to_string(status));
  }
}

}  // namespace platform
