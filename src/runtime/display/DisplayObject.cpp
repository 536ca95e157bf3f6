/*
 * Holds an object's place, look and visibility, and turns them into matrices, hit tests and draw
 * commands. `matrix` leads from the object's own coordinates to its parent's, and drawing, hit
 * testing and conversions between objects build on it. `hitTest` and `record` deal with
 * visibility, masks and degenerate matrices first, then hand over to `hitContent` and
 * `recordContent`, which deal with the content alone.
 */
#include "runtime/display/DisplayObject.h"

#include <algorithm>
#include <cmath>

#include "runtime/Runtime.h"
#include "runtime/assets/ClipData.h"
#include "runtime/display/Puppet.h"

namespace rt {

// An object counts as inside itself.
bool DisplayObject::isInside(const DisplayObject& ancestor) const {
  const DisplayObject* object = this;
  while (object && object != &ancestor) object = object->parent_;
  return object != nullptr;
}

void DisplayObject::removeFromParent() {
  if (parent_) parent_->removeChild(*this);
}

void DisplayObject::bringToFront() {
  if (parent_) parent_->setChildIndex(*this, static_cast<int>(parent_->children().size()) - 1);
}

void DisplayObject::setX(double x) { take(kX, position_.x, x); }
void DisplayObject::setY(double y) { take(kY, position_.y, y); }
void DisplayObject::setRotation(double degrees) { take(kRotation, rotation_, degrees); }
void DisplayObject::setScaleX(double scale) { take(kScaleX, scaleX_, scale); }
void DisplayObject::setScaleY(double scale) { take(kScaleY, scaleY_, scale); }
void DisplayObject::setAlpha(double alpha) { take(kAlpha, alpha_, alpha); }
void DisplayObject::setColorTransform(const ColorTransform& color) { take(kColor, color_, color); }

void DisplayObject::moveTo(Point position) {
  setX(position.x);
  setY(position.y);
}

void DisplayObject::moveBy(double dx, double dy) {
  if (dx != 0) setX(x() + dx);
  // A step of zero skips the setter, so `moveBy(5, 0)` leaves y entirely alone.
  if (dy != 0) setY(y() + dy);
}

void DisplayObject::setScale(double scale) {
  setScaleX(scale);
  setScaleY(scale);
}

void DisplayObject::place(const Placement& placement) {
  const auto offer = [&](Property property, auto& field, const auto& value) {
    // A property whose bit is in `setByCode_` keeps its value while the timeline goes on placing
    // the rest. The pivot has no such bit and always follows the placement.
    if (!(setByCode_ & property)) field = value;
  };
  offer(kX, position_.x, placement.position.x);
  offer(kY, position_.y, placement.position.y);
  offer(kRotation, rotation_, placement.rotation);
  offer(kScaleX, scaleX_, placement.scaleX);
  offer(kScaleY, scaleY_, placement.scaleY);
  offer(kAlpha, alpha_, placement.alpha);
  offer(kColor, color_, placement.color);
  pivot_ = placement.pivot;
}

// Rounded, so that a size that was set reads back as the very same number.
double DisplayObject::width() const { return std::round(boundsUnder(matrix()).width * 1e6) / 1e6; }
double DisplayObject::height() const { return std::round(boundsUnder(matrix()).height * 1e6) / 1e6; }

void DisplayObject::setWidth(double width) {
  // Measured without the object's own matrix, so the present scale does not count. An own width of
  // 50 set to 100 gives scale 2, or -2 if it was mirrored; an empty object keeps its scale, which
  // avoids dividing by zero.
  if (const double own = boundsUnder({}).width; own > 0) setScaleX(std::copysign(width / own, scaleX_));
}

void DisplayObject::setHeight(double height) {
  if (const double own = boundsUnder({}).height; own > 0) setScaleY(std::copysign(height / own, scaleY_));
}

bool DisplayObject::shown() const { return visible_ && (!parent_ || parent_->shown()); }

void DisplayObject::setMask(DisplayObject& mask) {
  mask_ = &mask;
  // The flag keeps the mask from being drawn or hit as an object of its own.
  mask.isMask_ = true;
}

Matrix DisplayObject::matrix() const {
  Matrix own = Matrix::placement(position_, rotation_, scaleX_, scaleY_);
  // Shifting by the pivot first makes it land on `position_`, whatever the rotation and scale:
  // with pivot (10, 0) and position (100, 50), the point (10, 0) goes to (0, 0) and then to (100,
  // 50).
  if (pivot_ != Point{}) own = own * Matrix::translation(-pivot_.x, -pivot_.y);
  // The cast is unchecked, so a carrier has to be a `Puppet`.
  const auto* carrier = static_cast<const Puppet*>(carrier_.get());
  return carrier ? carrier->matrix() * carrier->boneMatrix(carrierBone_) * own : own;
}

Matrix DisplayObject::globalMatrix() const { return parent_ ? parent_->globalMatrix() * matrix() : matrix(); }

// Going no higher than the common ancestor keeps whole numbers whole while, say, the stage scrolls.
Matrix DisplayObject::matrixTo(const DisplayObject& space) const {
  if (this == &space) return {};
  // Needs the test for equality before it, because an object is inside itself and this would call
  // itself without end. For siblings at x 30 and 10, the first climbs to the parent, which inverts
  // the second's matrix, and its origin comes out at x 20.
  if (space.isInside(*this)) return space.matrixTo(*this).inverted();
  return parent_ ? parent_->matrixTo(space) * matrix() : space.globalMatrix().inverted() * matrix();
}

Point DisplayObject::pointer() const { return globalToLocal(Runtime::current().pointer().position()); }

bool DisplayObject::coversIn(const DisplayObject& space, Point point) const {
  const Matrix toSpace = matrixTo(space);
  // An object scaled to nothing has no inverse and covers no point.
  return toSpace.invertible() && covers(toSpace.inverted().map(point));
}

// `point` is in the parent's coordinates; the mask and the content are asked in this object's own.
Hit DisplayObject::hitTest(Point point) {
  if (!visible_ || isMask_) return {};
  const Matrix toParent = matrix();
  if (!toParent.invertible()) return {};
  const Point local = toParent.inverted().map(point);
  if (mask_ && !mask_->coversIn(*this, local)) return {};
  return hitContent(local);
}

Hit DisplayObject::hitContent(Point point) { return hitIf(covers(point)); }

void DisplayObject::record(DrawRecorder& out, const Paint& outer) const {
  // Notes the bytes from the object's start up to `setByCode_`, so a field that recording reads
  // has to be declared before that one.
  out.noteRead(this, static_cast<std::size_t>(reinterpret_cast<const char*>(&setByCode_) -
                                              reinterpret_cast<const char*>(this)));
  if (!visible_ || isMask_ || alpha_ <= 0) return;
  // Alpha above 1 counts as 1: 1.5 inside an outer 0.5 still gives 0.5.
  const Paint paint{outer.matrix * matrix(), outer.color * color_,
                    outer.alpha * static_cast<float>(std::min(alpha_, 1.0))};
  if (!paint.matrix.invertible()) return;
  if (!mask_) return recordContent(out, paint);

  out.mark(DrawCommand::Kind::BeginMask);
  // Calls `recordContent` directly, since `record` returns at once for a mask. Only the matrix is
  // passed on, so this object's colour and alpha do not affect the mask, which may sit elsewhere
  // in the tree.
  mask_->recordContent(out, {paint.matrix * mask_->matrixTo(*this)});
  out.mark(DrawCommand::Kind::BeginMasked);
  recordContent(out, paint);
  out.mark(DrawCommand::Kind::EndMasked);
}

// Leaves out the object's own matrix, visibility, alpha and mask; `paint` alone decides how the
// content is placed.
void DisplayObject::appendContent(DrawList& list, const Paint& paint) const {
  DrawRecorder out(list, list.size());
  recordContent(out, paint);
}

}  // namespace rt
