/*
 * Measures and paints SVG drawings with librsvg. The document is first rid of needless layers,
 * then the matrix is written into it and it is parsed. Without layers that happens once, in the
 * constructor, and the handle serves every `paint`; with layers each `paint` parses again for its
 * own target. Errors from librsvg end up in `fail`, as exceptions.
 */
#include "platform/graphics/SvgPainter.h"

#include <optional>
#include <sstream>
#include <stdexcept>

#include "platform/graphics/Canvas.h"
#include "platform/graphics/Pixels.h"
#include "platform/graphics/SvgOpacity.h"

namespace platform {
namespace {

[[noreturn]] void fail(GError* reported) {
  // Takes over the error; the exception copies the message before this frees it.
  const Owned<GError, g_error_free> error(reported);
  throw std::runtime_error(error ? error->message : "unreadable SVG");
}

SvgHandle parse(std::string_view document) {
  GError* error = nullptr;
  SvgHandle handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error));
  if (!handle) fail(error);
  return handle;
}

// librsvg makes each layer as large as the viewport, and cuts it there whatever cairo's matrix is. So the
// matrix goes into the document.
std::string transformed(const std::string& document, const rt::Matrix& m) {
  // The group goes just inside the root element. A document without a closing `</svg>` is returned
  // unchanged.
  const std::size_t begin = document.find('>', document.find("<svg")) + 1, end = document.rfind("</svg>");
  if (end == std::string::npos) return document;
  const std::string_view whole = document;
  std::ostringstream result;
  // The default of 6 digits would write 1234.567 as 1234.57 and shift the drawing.
  result.precision(10);
  result << whole.substr(0, begin) << "<g transform=\"matrix(" << m.a << ' ' << m.b << ' ' << m.c << ' '
         << m.d << ' ' << m.tx << ' ' << m.ty << ")\">" << whole.substr(begin, end - begin) << "</g></svg>";
  return std::move(result).str();
}

void render(RsvgHandle* handle, const Canvas& canvas, const RsvgRectangle& viewport) {
  GError* error = nullptr;
  if (!rsvg_handle_render_document(handle, canvas.context(), &viewport, &error)) fail(error);
}

// librsvg counts clipped-off ink too, so a drawing that shows part of something larger states its own box.
std::optional<rt::Rect> statedCrop(const std::string& document) {
  constexpr std::string_view kAttribute = "data-crop=\"";
  const std::size_t at = document.find(kAttribute);
  if (at == std::string::npos) return {};
  // Reading starts after the opening quote and stops at the closing one. The numbers are parted by
  // spaces: `data-crop="0 0 64 32"` is a box 64 wide and 32 high.
  std::istringstream numbers(document.substr(at + kAttribute.size()));
  rt::Rect box;
  if (!(numbers >> box.x >> box.y >> box.width >> box.height))
    throw std::runtime_error("data-crop needs x, y, width and height");
  return box;
}

}  // namespace

rt::Rect measureSvg(const rt::Svg& drawing) {
  // A stated box wins, and the document is then not even parsed.
  if (const auto crop = statedCrop(drawing.document)) return *crop;
  const RsvgRectangle viewport{0, 0, 1, 1};
  RsvgRectangle ink{};
  GError* error = nullptr;
  const SvgHandle handle = parse(withoutNeedlessLayers(drawing.document));
  if (!rsvg_handle_get_geometry_for_layer(handle.get(), nullptr, &viewport, &ink, nullptr, &error))
    fail(error);
  return {ink.x, ink.y, ink.width, ink.height};
}

void paintSvg(const rt::Svg& drawing, const rt::Matrix& matrix, rt::Image& target) {
  // For a single painting the target is the whole reach.
  SvgPainting(drawing, matrix, boxOf(target)).paint(target);
}

// Upright, a cropped drawing is cut by the target's own edges.
SvgPainting::SvgPainting(const rt::Svg& drawing, const rt::Matrix& matrix, const rt::Rect& reach)
    : document_(withoutNeedlessLayers(drawing.document)),
      matrix_(matrix),
      reach_(wholePixels(reach)),
      crop_(matrix.b != 0 || matrix.c != 0 ? statedCrop(drawing.document) : std::nullopt) {
  // Moves the reach's corner to the origin, where the viewport begins; `paint` moves it back. The
  // test reads the rewritten document, whose shapes may have lost their layers.
  if (!paintsLayers(document_))
    shared_ = parse(transformed(document_, rt::Matrix::translation(-reach_.x, -reach_.y) * matrix));
}

void SvgPainting::paint(rt::Image& target) const {
  Canvas canvas(target);
  // The clip needs the canvas's own offset, so it comes before the matrix is reset. It stays in
  // place afterwards, and the offset must go because the viewport or the document already carries
  // it.
  if (crop_) canvas.clip(*crop_, matrix_);
  cairo_identity_matrix(canvas.context());
  if (shared_) {
    // Of the whole reach, only the target's pixels are painted.
    render(shared_.get(), canvas,
           {reach_.x - target.left, reach_.y - target.top, reach_.width, reach_.height});
  } else {
    // Here the viewport is just the target, so layers are no larger than that. With a target at
    // left 100, ink at x 130 lands at 30.
    const rt::Matrix matrix = rt::Matrix::translation(-target.left, -target.top) * matrix_;
    render(parse(transformed(document_, matrix)).get(), canvas,
           {0, 0, static_cast<double>(target.width), static_cast<double>(target.height)});
  }
}

}  // namespace platform
