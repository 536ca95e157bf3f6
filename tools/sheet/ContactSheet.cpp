/*
 * Collects snapshots of display objects and lays them out as one captioned PNG. Each add stores
 * the object's draw commands with a view, the rectangle of its own coordinates to show. Saving
 * then scales each view to the cell, places the cells left to right in rows on a page container,
 * and hands the page to savePicture. Saving needs a current runtime, whose library makes the
 * pictures and supplies the rasteriser.
 */
#include "sheet/ContactSheet.h"

#include <algorithm>
#include <stdexcept>

#include "platform/graphics/Png.h"
#include "runtime/Runtime.h"
#include "runtime/assets/Library.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Shape.h"
#include "runtime/display/TextField.h"
#include "runtime/host/Rasteriser.h"

namespace sheet {
namespace {

constexpr double kSheetWidth = 1800, kGap = 12, kCaptionHeight = 24, kNarrowestCell = 110, kMargin = 8;
constexpr rt::Rgb kPaper = 0xfffaf0, kCellColor = 0xdfe8ee;

rt::Rect inkOf(const rt::DrawList& commands) {
  rt::Rect box;
  for (const rt::DrawCommand& command : commands) {
    // Commands without a picture add nothing to the box.
    if (command.picture) box = box.united(command.paint.matrix.map(command.picture->bounds()));
  }
  return {box.x - kMargin, box.y - kMargin, box.width + 2 * kMargin, box.height + 2 * kMargin};
}

}  // namespace

void ContactSheet::add(const rt::DisplayObject& object, std::string caption) {
  // The view can only be measured from the recorded commands, so an empty one stands in until they
  // exist.
  add(object, std::move(caption), {});
  snapshots_.back().view = inkOf(snapshots_.back().commands);
}

void ContactSheet::add(const rt::DisplayObject& object, std::string caption, const rt::Rect& view) {
  Snapshot& snapshot = snapshots_.emplace_back(Snapshot{{}, view, std::move(caption)});
  object.appendContent(snapshot.commands, {});
}

// Covers just the snapshots added so far, so it belongs after the last add and before save.
void ContactSheet::shareView() {
  rt::Rect all;
  for (const Snapshot& snapshot : snapshots_) all = all.united(snapshot.view);
  for (Snapshot& snapshot : snapshots_) snapshot.view = all;
}

void ContactSheet::save(const std::string& path, double cell, double mostZoom) const {
  if (snapshots_.empty()) throw std::runtime_error("there is nothing to show");
  const rt::Library& library = rt::Runtime::current().library();
  const auto page = rt::make<rt::Container>();
  rt::Point pen{kGap, kGap}, corner;
  for (const auto& [commands, view, caption] : snapshots_) {
    // The longer side decides: a view of 840 by 300 in a cell of 420 gets zoom 0.5 and takes 420
    // by 150.
    const double zoom = std::min(mostZoom, cell / std::max(view.width, view.height));
    const double width = std::max(view.width * zoom, kNarrowestCell), height = view.height * zoom;
    // The corner's y already includes the tallest cell and caption so far, so a new row clears
    // them.
    if (pen.x + width > kSheetWidth) pen = {kGap, corner.y};

    page->add<rt::Shape>(rt::Rect{pen.x, pen.y, width, height}, kCellColor);
    auto& picture = page->add<rt::Shape>(library.picture(rt::Collage{view, commands}));
    picture.setScale(zoom);
    // Subtracting the scaled view centre keeps the drawing in the middle even where its cell was
    // widened to the narrowest width.
    picture.moveTo({pen.x + width / 2 - view.center().x * zoom, pen.y - view.y * zoom});
    const rt::TextStyle style{.font = {15}, .align = rt::TextStyle::Align::Center, .fit = width};
    page->add<rt::TextField>(style, caption).moveTo({pen.x + width / 2, pen.y + height});

    pen.x += width + kGap;
    corner = {std::max(corner.x, pen.x), std::max(corner.y, pen.y + height + kCaptionHeight)};
  }
  savePicture(*page, {0, 0, corner.x, corner.y}, path);
}

void savePicture(const rt::DisplayObject& object, const rt::Rect& view, const std::string& path) {
  const auto bitmap = rt::BitmapData::capture(object, view, 1, kPaper);
  platform::savePng(rt::Runtime::current().library().rasteriser().paint(*bitmap.picture(), 1), path);
}

}  // namespace sheet
