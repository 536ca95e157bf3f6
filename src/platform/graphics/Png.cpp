#include "platform/graphics/Png.h"

#include <stdexcept>

#include "platform/graphics/Canvas.h"

namespace platform {

void savePng(const rt::Image& image, const std::string& path) {
  const cairo_status_t status = cairo_surface_write_to_png(surfaceOver(image).get(), path.c_str());
  if (status != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + path + ": " + cairo_status_to_string(status));
  }
}

}  // namespace platform
