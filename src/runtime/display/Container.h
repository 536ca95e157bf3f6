#pragma once

#include <string_view>

#include "runtime/display/DisplayObject.h"

namespace rt {

class TextField;

/// A display object that owns others. A child that is removed lives until the end of the frame.
class Container : public DisplayObject {
 public:
  using Children = std::vector<std::shared_ptr<DisplayObject>>;

  ~Container() override;

  /// Back to front.
  const Children& children() const { return children_; }
  /// Makes a child in front of the others.
  template <class T, class... Args>
  T& add(Args&&... args) {
    const auto child = std::make_shared<T>(std::forward<Args>(args)...);
    addChild(child);
    static_cast<DisplayObject&>(*child).built();
    return *child;
  }
  /// The same, with the name by which paths find it.
  template <class T, class... Args>
  T& addNamed(std::string name, Args&&... args) {
    T& child = add<T>(std::forward<Args>(args)...);
    child.setName(std::move(name));
    return child;
  }
  /// Takes the child from its old parent, if any.
  void addChild(std::shared_ptr<DisplayObject> child);
  void addChildAt(std::shared_ptr<DisplayObject> child, int index);
  void removeChild(DisplayObject& child);
  void removeChildren();
  /// 0 is the back; -1 when it is no child of this.
  int childIndex(const DisplayObject& child) const;
  void setChildIndex(DisplayObject& child, int index);

  /// Follows names joined by dots, looking through nameless clips. Null when there is no such part now.
  DisplayObject* find(std::string_view path) const;
  /// Every part that a clip file places is a `Clip`, text aside. These throw when there is no such part now.
  template <class T = Clip>
  T& part(std::string_view path) const {
    if (auto* found = dynamic_cast<T*>(find(path))) return *found;
    throwMissingPart(path);
  }
  TextField& textField(std::string_view path) const;

  /// When off, it takes the presses on its children itself.
  void setChildrenTouchable(bool touchable) { childrenTouchable_ = touchable; }
  /// Switches both itself and its children.
  void setTouches(bool on);
  /// Presses count only inside that part, hidden or not.
  void setTouchArea(DisplayObject& area) { touchArea_ = &area; }
  /// Whether a press can reach a child, rather than stopping at this.
  bool passesTouches() const { return childrenTouchable_ && !touchArea_; }

  Rect boundsUnder(const Matrix& matrix) const override;
  bool covers(Point point) const override;
  void recordContent(DrawRecorder& out, const Paint& paint) const override;
  void listPictures(std::vector<PictureUse>& uses, double scale) const override;

 protected:
  Hit hitContent(Point point) override;
  /// Says that something here may have begun to move.
  void stir();

 private:
  friend class Clip;

  /// Puts a child into `restless_`, in its place.
  void list(Clip& child);
  void unlist(DisplayObject& child);
  DisplayObject* findChild(std::string_view name) const;
  [[noreturn]] void throwMissingPart(std::string_view path) const;

  /// Counts every child taken out of a container, anywhere.
  inline static std::uint64_t removals_ = 0;

  Children children_;
  bool childrenTouchable_ = true;
  Handle<DisplayObject> touchArea_;

 protected:
  // Last, beside what a clip reads while advancing, so that a visit reads few cache lines.

  /// An advance found nothing here or inside to move. Most of a tree is so, and is then passed over.
  bool atRest_ = false;
  /// The children that are clips and not at rest, back to front: all that an advance looks at, so that
  /// it never touches the others.
  std::vector<Clip*> restless_;
};

}  // namespace rt
