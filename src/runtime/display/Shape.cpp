/*
 * Adds one picture to what a clip already does: bounds and hits take in both the picture and the
 * children, and the picture is recorded first, so that children lie over it.
 */
#include "runtime/display/Shape.h"

#include "runtime/Runtime.h"
#include "runtime/assets/ClipData.h"
#include "runtime/assets/Library.h"

namespace rt {

Shape::Shape(const Rect& box, Rgb color) : Shape(Runtime::current().library().picture(Fill{box, color})) {}

Rect Shape::boundsUnder(const Matrix& matrix) const {
  return Clip::boundsUnder(matrix).united(matrix.map(picture_->bounds()));
}

bool Shape::covers(Point point) const { return picture_->covers(point) || Clip::covers(point); }

Hit Shape::hitContent(Point point) {
  const Hit inner = Clip::hitContent(point);
  // Children lie in front, so a touch on one settles the matter even if its `target` is null; the
  // picture is tried only when they are missed.
  return inner.touched ? inner : hitIf(picture_->covers(point));
}

void Shape::recordContent(DrawRecorder& out, const Paint& paint) const {
  if (inked_) out.picture(picture_, paint);
  Clip::recordContent(out, paint);
}

void Shape::listPictures(std::vector<PictureUse>& uses, double scale) const {
  if (inked_) uses.push_back({picture_, scale});
  Container::listPictures(uses, scale);
}

void Shape::follow(const PartData& part, int frame) {
  const PicturePtr& picture = std::get<ShapePart>(part.content).pictures[frame - part.first];
  if (picture != picture_) picture_ = picture;
}

}  // namespace rt
