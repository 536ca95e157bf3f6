/*
 * Owns an ordered list of children and passes drawing, hit tests, bounds and name lookups down to
 * them. Beside `children_` it keeps `restless_`, the listed clips in the same back-to-front order,
 * and a child's `parent_` and `listed_` have to agree with both. Adding therefore detaches the
 * child from its old parent, wakes the containers above, inserts the child and only then lists it.
 * Removing clears the same links before the runtime takes the object over.
 */
#include "runtime/display/Container.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "runtime/Runtime.h"
#include "runtime/assets/ClipData.h"
#include "runtime/display/TextField.h"

namespace rt {

// Children can outlive this through other shared pointers. Clearing both fields keeps them from
// pointing at a dead parent, and lets a new parent list them, since `stir` passes over a clip that
// is marked as listed.
Container::~Container() {
  for (const auto& child : children_) {
    child->parent_ = nullptr;
    child->listed_ = false;
  }
}

void Container::addChild(std::shared_ptr<DisplayObject> child) {
  addChildAt(std::move(child), static_cast<int>(children_.size()));
}

void Container::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
  // Detaching comes first, as the child may already be here: with three children, `addChild` on
  // one of them passes index 3, the removal leaves two, and the clamp below makes it 2, the front.
  child->removeFromParent();
  child->parent_ = this;
  stir();
  // Read now, because the insertion moves `child` away.
  Clip* clip = child->asClip();
  children_.insert(children_.begin() + std::clamp(index, 0, static_cast<int>(children_.size())),
                   std::move(child));
  if (clip && !clip->atRest_) list(*clip);
}

void Container::removeChild(DisplayObject& child) {
  const int index = childIndex(child);
  if (index < 0) return;
  unlist(child);
  ++removals_;
  child.parent_ = nullptr;
  // The runtime takes over this reference, so the object is still alive when the call returns to
  // code that is using it.
  Runtime::current().retire(std::move(children_[index]));
  children_.erase(children_.begin() + index);
}

// Climbs to the root, because an advance passes over a container at rest with all that is inside
// it: waking this one alone would not get it visited.
void Container::stir() {
  for (Container* outer = this; outer; outer = outer->parent()) {
    outer->atRest_ = false;
    if (outer->parent_ && !outer->listed_) {
      if (Clip* clip = outer->asClip()) outer->parent_->list(*clip);
    }
  }
}

void Container::list(Clip& child) {
  // Both lists go back to front, so the restless children met before it in `children_` come before it.
  // Parts are mostly added in front, which needs no search.
  auto at = restless_.end();
  // The child must already be in `children_`. With children A, B, C of which A and C are listed,
  // listing B moves `at` past A, stops at B and inserts before C.
  if (children_.back().get() != &child) {
    at = restless_.begin();
    for (const auto& each : children_) {
      if (each.get() == &child) break;
      if (at != restless_.end() && each.get() == *at) ++at;
    }
  }
  restless_.insert(at, &child);
  child.listed_ = true;
}

void Container::unlist(DisplayObject& child) {
  // Does nothing for a child that is not listed, so `removeChild` can pass any kind of object.
  if (!std::exchange(child.listed_, false)) return;
  restless_.erase(std::ranges::find(restless_, &child, [](Clip* each) -> DisplayObject* { return each; }));
}

void Container::removeChildren() {
  while (!children_.empty()) removeChild(*children_.back());
}

int Container::childIndex(const DisplayObject& child) const {
  const auto found = std::ranges::find(children_, &child, [](const auto& each) { return each.get(); });
  return found == children_.end() ? -1 : static_cast<int>(found - children_.begin());
}

void Container::setChildIndex(DisplayObject& child, int index) {
  const int from = childIndex(child);
  if (from < 0) throw std::logic_error("'" + child.name() + "' is not a child of '" + name() + "'");
  const auto old = children_.begin() + from;
  const auto wanted = children_.begin() + std::clamp(index, 0, static_cast<int>(children_.size()) - 1);
  // Rotating keeps the others in their order: A moved to index 2 in A, B, C, D gives B, C, A, D.
  if (old < wanted) {
    std::rotate(old, old + 1, wanted + 1);
  } else {
    std::rotate(wanted, old, old + 1);
  }
  // The other children kept their order among themselves, so listing this one afresh is enough to
  // bring `restless_` back in step.
  if (child.listed_) {
    unlist(child);
    list(*child.asClip());
  }
}

DisplayObject* Container::findChild(std::string_view name) const {
  DisplayObject* hidden = nullptr;  // of namesakes, such as the pages of a book, the one on show is meant
  for (const auto& child : children_) {
    if (child->name_ != name) continue;
    if (child->visible()) return child.get();
    if (!hidden) hidden = child.get();
  }
  // A direct child wins even when hidden; nameless clips are searched only when no child here has
  // the name.
  if (hidden) return hidden;
  for (const auto& child : children_) {
    const Clip* nameless = child->name_.empty() ? child->asClip() : nullptr;
    if (DisplayObject* found = nameless ? nameless->findChild(name) : nullptr) return found;
  }
  return nullptr;
}

// For `lane.door` this finds `lane` here and asks it for `door`. A step that is missing, or that
// is no container, gives null.
DisplayObject* Container::find(std::string_view path) const {
  const std::size_t dot = path.find('.');
  DisplayObject* child = findChild(path.substr(0, dot));
  if (dot == path.npos) return child;
  const auto* inner = dynamic_cast<const Container*>(child);
  return inner ? inner->find(path.substr(dot + 1)) : nullptr;
}

TextField& Container::textField(std::string_view path) const { return part<TextField>(path); }

void Container::throwMissingPart(std::string_view path) const {
  // Searches again to tell a part of the wrong type from an absent one.
  const std::string what =
      find(path) ? "the part '" + std::string(path) + "' is not of the kind that the code expects"
                 : "there is no part '" + std::string(path) + "'";
  const auto* clip = dynamic_cast<const Clip*>(this);
  if (!clip || clip->data().name.empty()) throw AssetError(what + " in '" + name() + "'");
  throw AssetError(clip->data().where, what + " on frame " + std::to_string(clip->currentFrame()));
}

void Container::setTouches(bool on) {
  setTouchable(on);
  setChildrenTouchable(on);
}

Rect Container::boundsUnder(const Matrix& matrix) const {
  Rect box{matrix.tx, matrix.ty, 0, 0};
  for (const auto& child : children_) box = box.united(child->boundsUnder(matrix * child->matrix()));
  return box;
}

bool Container::covers(Point point) const {
  return std::ranges::any_of(children_, [&](const auto& child) { return child->coversIn(*this, point); });
}

Hit Container::hitContent(Point point) {
  if (touchArea_) return hitIf(touchArea_->coversIn(*this, point));
  bool touched = false;
  // Front to back, so that the foremost child takes the press. A child that is touched but gives
  // no target does not end the search, as one behind it may still answer; failing that, the press
  // counts as one on this container.
  for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
    const Hit hit = (*child)->hitTest(point);
    if (hit.target && childrenTouchable_) return hit;
    touched = touched || hit.touched;
  }
  return hitIf(touched);
}

namespace {

/// Asks for the first lines of an object's memory, which hold what recording reads of it.
void prefetch(const DisplayObject& object) {
  const char* at = reinterpret_cast<const char*>(&object);
  for (int line = 0; line < 4; ++line) __builtin_prefetch(at + 64 * line);
}

}  // namespace

void Container::recordContent(DrawRecorder& out, const Paint& paint) const {
  out.noteRead(&children_, sizeof children_);
  out.noteRead(children_);
  // The tree is scattered over the heap, and a frame begins with the drawing's pixels in the caches: the
  // next child is fetched while this one's subtree is recorded.
  for (std::size_t index = 0; index < children_.size(); ++index) {
    if (index + 1 < children_.size()) prefetch(*children_[index + 1]);
    const DisplayObject& child = *children_[index];
    // A child held by a carrier is left out here; once `carrier_` is null it is drawn in its usual
    // place again.
    if (!child.heldByCarrier_ || !child.carrier_) child.record(out, paint);
  }
}

void Container::listPictures(std::vector<PictureUse>& uses, double scale) const {
  // Scales multiply on the way down: 2 from outside and a child magnified 1.5 times give 3.
  for (const auto& child : children_) child->listPictures(uses, scale * child->matrix().magnification());
}

}  // namespace rt
