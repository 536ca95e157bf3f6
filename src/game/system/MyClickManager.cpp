/*
 * Keeps one MyClick record for each registered object, keyed by the object's address, and routes
 * every registration, tag and removal to it. Records are created on first use by recordOf, whereas
 * find only looks and treats the record of a destroyed object as absent. Removing a whole subtree
 * means walking up from each record to its ancestors, so a Batch gathers several roots and makes
 * that pass once, when the outermost batch ends.
 */
#include "game/system/MyClickManager.h"

#include <algorithm>
#include <utility>

#include "game/system/MyClick.h"
#include "runtime/display/Container.h"

namespace vorlo {

MyClickManager::MyClickManager(Main& main, double commonDownMeido)
    : main_(main), commonDownMeido_(commonDownMeido) {}

MyClickManager::~MyClickManager() = default;

void MyClickManager::addEventListener(rt::DisplayObject& obj, TouchHandler onClick) {
  addEventListenerDownUp(obj, {}, std::move(onClick));
}

void MyClickManager::addEventListenerDown(rt::DisplayObject& obj, TouchHandler onPress) {
  addEventListenerDownUp(obj, std::move(onPress), {});
}

void MyClickManager::addEventListenerDownUp(rt::DisplayObject& obj, TouchHandler onPress,
                                            TouchHandler onRelease) {
  MyClick& record = recordOf(obj);
  record.setPressAndRelease(std::move(onPress), std::move(onRelease));
  // Every registration resets this, so a special brightness must be set with setDownMeido
  // afterwards.
  record.meido = commonDownMeido_;
}

void MyClickManager::addEventListenerMove(rt::DisplayObject& obj, TouchHandler onDrag) {
  recordOf(obj).setDrag(std::move(onDrag));
}

void MyClickManager::addEventListenerOut(rt::DisplayObject& obj, TouchHandler onRollOut) {
  recordOf(obj).setRollOut(std::move(onRollOut));
}

void MyClickManager::setKey(rt::DisplayObject& obj, int key) { recordOf(obj).key = key; }

int MyClickManager::getKey(const rt::PointerEvent& event) const {
  const MyClick* record = find(event.target.get());
  return record ? record->key : 0;
}

void MyClickManager::setDownMeido(const rt::DisplayObject& obj, double meido) {
  // An unregistered object is passed over here, whereas setKey would create a record for it.
  if (MyClick* record = find(&obj)) record->meido = meido;
}

void MyClickManager::setClickFlg(const rt::DisplayObject& obj, bool on) {
  if (MyClick* record = find(&obj)) record->clickFlg = on;
}

void MyClickManager::removeEventListener(const rt::DisplayObject& obj) { records_.erase(&obj); }

void MyClickManager::removeEventListenerAll(const rt::DisplayObject& root) {
  // The root's callbacks go at once, even inside a batch; only the records below it wait.
  if (MyClick* record = find(&root)) record->detach();
  // heldRoots_ holds handles, not bare pointers, because a root may be destroyed before the batch
  // ends.
  if (batching_) return heldRoots_.push_back(&root);
  const rt::DisplayObject* const only = &root;
  eraseRecordsInside({&only, 1});
}

void MyClickManager::eraseRecordsInside(std::span<const rt::DisplayObject* const> roots) {
  std::erase_if(records_, [&](const auto& entry) {
    const rt::DisplayObject* object = entry.second->object();
    // A destroyed object has no parents left to follow, so its record goes whatever the roots are.
    if (!object) return true;
    // The walk starts at the parent, so the record of a root survives unless it lies inside
    // another root. With a popup as root, a button two levels down is erased and the popup keeps
    // its key.
    for (const rt::DisplayObject* above = object->parent(); above; above = above->parent()) {
      if (std::ranges::find(roots, above) != roots.end()) return true;
    }
    return false;
  });
}

MyClickManager::Batch::Batch(MyClickManager& manager)
    : manager_(manager), outermost_(!std::exchange(manager.batching_, true)) {}

MyClickManager::Batch::~Batch() {
  if (!outermost_) return;
  manager_.batching_ = false;
  if (manager_.heldRoots_.empty()) return;
  std::vector<const rt::DisplayObject*> standing;
  for (const auto& root : std::exchange(manager_.heldRoots_, {})) {
    // Destroyed roots are left out, since their addresses may by now belong to other objects.
    if (root) standing.push_back(root.get());
  }
  manager_.eraseRecordsInside(standing);
}

void MyClickManager::moveTimerStopAll() {
  for (const auto& [object, record] : records_) record->stopDragPoll();
}

MyClick* MyClickManager::find(const rt::DisplayObject* obj) const {
  // A new object may stand at the address of a destroyed one, whose record it must not inherit.
  const auto found = records_.find(obj);
  return found != records_.end() && found->second->object() ? found->second.get() : nullptr;
}

MyClick& MyClickManager::recordOf(rt::DisplayObject& obj) {
  if (MyClick* record = find(&obj)) return *record;
  // This also replaces the leftover record of a destroyed object at the same address, so the new
  // one starts with key 0 and no callbacks.
  return *(records_[&obj] = std::make_unique<MyClick>(main_, obj));
}

}  // namespace vorlo
