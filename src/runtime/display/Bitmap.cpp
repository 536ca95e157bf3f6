/*
 * Freezes what a display object shows into a picture and puts such pictures on the display tree.
 * `capture` records the object's drawing commands into a collage, which the library turns into a
 * picture; `Bitmap` then draws, measures and lists that picture, and an empty one has no size and
 * draws nothing.
 */
#include "runtime/display/Bitmap.h"

#include <cmath>

#include "runtime/Runtime.h"
#include "runtime/assets/ClipData.h"
#include "runtime/assets/Library.h"

namespace rt {

BitmapData BitmapData::capture(const DisplayObject& source, const Rect& area, double scale,
                               std::optional<Rgb> background) {
  // Cut to whole pixels, but not for the last bit of a division.
  const auto pixels = [&](double length) { return std::floor(length * scale + 1e-6); };
  const Library& library = Runtime::current().library();
  Collage collage{{0, 0, pixels(area.width), pixels(area.height)}};
  // Goes in first, so that it lies beneath the source.
  if (background)
    collage.commands.push_back({DrawCommand::Kind::Picture, library.picture(Fill{collage.box, *background})});
  // Moves the area's corner to the origin and then scales: with the area at (20, 10) and scale 2,
  // the point (25, 10) lands on (10, 0).
  source.appendContent(collage.commands,
                       {Matrix::scaling(scale, scale) * Matrix::translation(-area.x, -area.y)});
  return BitmapData(library.picture(std::move(collage)));
}

BitmapData BitmapData::fromLibrary(std::string_view name) {
  const ClipData& data = Runtime::current().library().clip(name);
  if (!data.window) throw AssetError(data.where, "'" + data.name + "' needs a size to be a bitmap");
  // Building the clip enters its first frame and runs the cues there; during a rehearsal they make
  // no sound and call nobody.
  const Rehearsal rehearsal;
  return capture(*make<Clip>(data), data.window->area, data.window->zoom);
}

// Tests the centre of each pixel that the area touches, even partly, and stops at the first with
// ink. Without an overlap the box is empty and the loops do not run.
bool BitmapData::hitTest(const Rect& area) const {
  if (!picture_) return false;
  const Rect overlap = area.intersected(picture_->bounds());
  for (double y = std::floor(overlap.y); y < overlap.bottom(); ++y) {
    for (double x = std::floor(overlap.x); x < overlap.right(); ++x) {
      if (picture_->covers({x + 0.5, y + 0.5})) return true;
    }
  }
  return false;
}

Bitmap::Bitmap(BitmapData data) : data_(std::move(data)) { setTouchable(false); }

Rect Bitmap::boundsUnder(const Matrix& matrix) const {
  // Without a picture the result has no size, so `Rect::united` ignores it.
  return matrix.map(data_ ? data_.picture()->bounds() : Rect{});
}

bool Bitmap::covers(Point point) const { return data_ && data_.picture()->bounds().contains(point); }

void Bitmap::recordContent(DrawRecorder& out, const Paint& paint) const {
  out.noteRead(&data_, sizeof data_);
  if (data_) out.picture(data_.picture(), paint);
}

void Bitmap::listPictures(std::vector<PictureUse>& uses, double scale) const {
  if (data_) uses.push_back({data_.picture(), scale});
}

}  // namespace rt
