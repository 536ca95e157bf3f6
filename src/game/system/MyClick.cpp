/*
 * Turns the raw pointer events of one object into its press, release, drag and roll-out callbacks.
 * A press that is accepted darkens the object and sets down_, and the release or roll-out that
 * follows counts only if it finds down_ still set. Press, release and roll-out callbacks go
 * through a short timer, while drags are polled once a frame; both check first that the object
 * still exists and is not behind the curtain.
 */
#include "game/system/MyClick.h"

#include <cmath>
#include <utility>

#include "game/Main.h"
#include "game/my_utils/MyFuncs.h"
#include "game/system/SceneController.h"
#include "runtime/Runtime.h"

namespace vorlo {
namespace {

bool isScene(const rt::DisplayObject& object) { return dynamic_cast<const IFScene*>(&object) != nullptr; }

/// A second tap while the curtain closes must not ask for another change.
bool isBehindCurtain(const Main& main, const rt::DisplayObject& object) {
  if (main.sceneController && main.sceneController->is_start()) return false;
  // The object may lie at any depth, so its ancestors are searched for a scene. Something outside
  // every scene is never held back.
  for (const rt::DisplayObject* at = &object; at; at = at->parent()) {
    if (isScene(*at)) return true;
  }
  return false;
}

}  // namespace

MyClick::MyClick(Main& main, rt::DisplayObject& object)
    : main_(main), object_(&object), brightnessFixed_(&object == &main || isScene(object)) {}

void MyClick::setPressAndRelease(TouchHandler onPress, TouchHandler onRelease) {
  onPress_ = std::move(onPress);
  onRelease_ = std::move(onRelease);
  attach();
}

void MyClick::setDrag(TouchHandler onDrag) {
  onDrag_ = std::move(onDrag);
  brightnessFixed_ = true;
  attach();
}

void MyClick::attach() {
  // New callbacks replace the old ones under the same listeners; listening again would report each
  // press twice.
  if (!listeners_.empty()) return;
  listeners_.push_back(object_->pressed.listen([this](const auto& event) { press(event); }));
  listeners_.push_back(object_->released.listen([this](const auto& event) { release(event); }));
  listeners_.push_back(object_->rolledOut.listen([this](const auto& event) { rollOut(event); }));
}

void MyClick::detach() {
  listeners_.clear();
  stopDragPoll();
  onPress_ = onRelease_ = onDrag_ = onRollOut_ = {};
}

void MyClick::press(const rt::PointerEvent& event) {
  if (!clickFlg) return;
  if (onDrag_) {
    if (!dragPoll_) dragPoll_ = rt::Runtime::current().enterFrame.listen([this] { pollDrag(); });
    dragStart_ = event;
  }
  down_ = true;
  setBrightness(meido);
  schedule(onPress_, event);
}

void MyClick::release(const rt::PointerEvent& event) {
  stopDragPoll();
  // Sliding off has already cleared down_, so coming back and letting go triggers nothing.
  if (!std::exchange(down_, false)) return;
  setBrightness(0);
  // The brightness is restored above even if clicks were switched off during the press; only the
  // callback is withheld.
  if (clickFlg) schedule(onRelease_, event);
}

void MyClick::rollOut(const rt::PointerEvent& event) {
  stopDragPoll();
  if (!std::exchange(down_, false) || (!onPress_ && !onRelease_)) return;
  setBrightness(0);
  schedule(onRollOut_, event);
}

void MyClick::pollDrag() {
  if (!object_ || isBehindCurtain(main_, *object_)) return;
  // The press point is cut to whole numbers, 120.7 to 120, before it is compared. No drag is
  // reported while the pointer rests exactly there.
  const rt::Point pressedAt{std::trunc(dragStart_.stage.x), std::trunc(dragStart_.stage.y)};
  if (rt::Runtime::current().pointer().position() == pressedAt) return;

  // Copies, since the callback may unregister the object and so destroy this record.
  rt::PointerEvent event = dragStart_;
  // Only the local point follows the pointer; the stage point stays that of the press, so a
  // callback can measure from it.
  if (event.target) event.local = event.target->pointer();
  const TouchHandler onDrag = onDrag_;
  onDrag(event);
}

void MyClick::setBrightness(double brightness) {
  if (!brightnessFixed_ && object_->alpha() != 0)
    object_->setColorTransform(MyFuncs::getLightness(brightness));
}

void MyClick::schedule(const TouchHandler& handler, const rt::PointerEvent& event) const {
  if (!handler) return;
  // The timer owns copies of the handler and the handle and never touches this record, which may
  // be gone when it fires.
  rt::Runtime::current().timers().post(1, [&main = main_, object = object_, handler, event] {
    if (object && !isBehindCurtain(main, *object)) handler(event);
  });
}

}  // namespace vorlo
