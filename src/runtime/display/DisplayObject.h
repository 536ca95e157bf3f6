#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Lifetime.h"
#include "runtime/core/Signal.h"
#include "runtime/draw/DrawRecorder.h"
#include "runtime/input/PointerEvent.h"

namespace rt {

class Clip;
class Container;
struct Placement;

/// What a press at some point comes to.
struct Hit {
  bool touched = false;             ///< something is drawn there
  DisplayObject* target = nullptr;  ///< null when nothing there takes presses
};

/// A node of the display tree. Once code has set a property, the parent's timeline leaves that one alone.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
 public:
  DisplayObject() = default;
  virtual ~DisplayObject() = default;

  const Lifetime& lifetime() const { return lifetime_; }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  Container* parent() const { return parent_; }
  /// True for the object itself too.
  bool isInside(const DisplayObject& ancestor) const;
  void removeFromParent();
  /// Makes it the frontmost of its parent's children.
  void bringToFront();
  virtual Clip* asClip() { return nullptr; }

  double x() const { return position_.x; }
  double y() const { return position_.y; }
  Point position() const { return position_; }
  void setX(double x);
  void setY(double y);
  void moveTo(Point position);
  void moveBy(double dx, double dy);
  double rotation() const { return rotation_; }
  void setRotation(double degrees);
  double scaleX() const { return scaleX_; }
  double scaleY() const { return scaleY_; }
  void setScaleX(double scale);
  void setScaleY(double scale);
  void setScale(double scale);
  /// Of its bounds in the parent. Setting one changes the scale, and works from 0.
  double width() const;
  double height() const;
  void setWidth(double width);
  void setHeight(double height);

  bool visible() const { return visible_; }
  /// Visible, and so is every ancestor.
  bool shown() const;
  void setVisible(bool visible) { visible_ = visible; }
  void show() { visible_ = true; }
  void hide() { visible_ = false; }
  /// Kept as set; drawn as if cut to the range 0 to 1.
  double alpha() const { return alpha_; }
  void setAlpha(double alpha);
  const ColorTransform& colorTransform() const { return color_; }
  void setColorTransform(const ColorTransform& color);
  /// Shows it, and lets it be touched, only where `mask` has ink. The mask is not drawn.
  void setMask(DisplayObject& mask);

  /// From its own coordinates to its parent's.
  Matrix matrix() const;
  /// From its own coordinates to those of `space`.
  Matrix matrixTo(const DisplayObject& space) const;
  Point localToGlobal(Point local) const { return globalMatrix().map(local); }
  Point globalToLocal(Point global) const { return globalMatrix().inverted().map(global); }
  /// The box around it, hidden parts included, in the coordinates of `space`.
  Rect bounds(const DisplayObject& space) const { return boundsUnder(matrixTo(space)); }
  Rect globalBounds() const { return boundsUnder(globalMatrix()); }
  /// Where the pointer is, in its own coordinates.
  Point pointer() const;

  /// Whether it takes presses itself. One it does not take goes to what lies beneath, then to its parent.
  bool touchable() const { return touchable_; }
  void setTouchable(bool touchable) { touchable_ = touchable; }
  /// Presses and releases on it or on anything inside it.
  Signal<const PointerEvent&> pressed, released;
  /// The pointer has left it and all that is inside it.
  Signal<const PointerEvent&> rolledOut;

  /// Whether its shape holds a point of `space`, whatever its switches say.
  bool coversIn(const DisplayObject& space, Point point) const;
  /// `point` is in the parent's coordinates.
  Hit hitTest(Point point);
  /// Records what it draws. `outer` is how its parent is drawn.
  void record(DrawRecorder& out, const Paint& outer) const;
  /// Appends what it is made of, drawn at `paint`, whatever its switches say.
  void appendContent(DrawList& list, const Paint& paint) const;

  // What each kind of object is made of, all in its own coordinates.
  virtual Rect boundsUnder(const Matrix& matrix) const = 0;
  /// Whether its shape holds the point, whatever its switches say.
  virtual bool covers(Point point) const = 0;
  virtual void recordContent(DrawRecorder& out, const Paint& paint) const = 0;
  /// Appends every picture it could come to show, so that they can be rasterised ahead.
  virtual void listPictures(std::vector<PictureUse>& uses, double scale) const = 0;

 protected:
  virtual Hit hitContent(Point point);
  Hit hitIf(bool touched) { return {touched, touched && touchable_ ? this : nullptr}; }
  /// The most derived constructor has finished, and the object is in its parent if it was made for one.
  virtual void built() {}

 private:
  friend class Container;
  friend class Clip;
  friend class Puppet;
  template <class T, class... Args>
  friend std::shared_ptr<T> make(Args&&... args);

  enum Property : unsigned {
    kX = 1,
    kY = 2,
    kRotation = 4,
    kScaleX = 8,
    kScaleY = 16,
    kAlpha = 32,
    kColor = 64
  };

  template <class Value>
  void take(Property property, Value& field, const Value& value) {
    field = value;
    setByCode_ |= property;
  }
  Matrix globalMatrix() const;
  void place(const Placement& placement);

  // What a frame reads comes first, to share as few cache lines as it can.
  bool visible_ = true, touchable_ = true, isMask_ = false;
  bool listed_ = false;         ///< among its parent's restless children
  bool heldByCarrier_ = false;  ///< the carrier draws it among its own pieces
  int carrierBone_ = 0;
  double alpha_ = 1;
  Point position_, pivot_;
  double rotation_ = 0, scaleX_ = 1, scaleY_ = 1;
  ColorTransform color_;
  Handle<DisplayObject> mask_;
  Handle<DisplayObject> carrier_;  ///< the sibling puppet on whose bone it rides
  Container* parent_ = nullptr;
  unsigned setByCode_ = 0;  ///< the first field that a frame does not read
  Lifetime lifetime_;
  std::string name_;
};

/// Makes a display object that has no parent yet. Use this or `Container::add`, never `make_shared`:
/// callbacks from first frames wait until the constructor has finished, and these two deliver them.
template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args) {
  auto object = std::make_shared<T>(std::forward<Args>(args)...);
  static_cast<DisplayObject&>(*object).built();
  return object;
}

}  // namespace rt
