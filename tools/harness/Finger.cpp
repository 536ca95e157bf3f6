/*
 * Turns presses, holds and drags into pointer events on the running game. Each press, move and
 * release goes through `GameSession::drive` and then lets a millisecond pass, and the longer
 * gestures are built from these three. Targets given as paths are looked up and checked when they
 * are used, and one that cannot be reached throws `Failure`.
 */
#include "harness/Finger.h"

#include <algorithm>

#include "game/lib/Pro.h"
#include "game/scenes/play/GameScene.h"
#include "game/scenes/play/ItemCtrl.h"
#include "harness/Aim.h"
#include "harness/GameSession.h"

namespace harness {
namespace {

// Joins the names from the object up to its root, outermost first, and skips parents without a
// name: `icon2` inside `_in` inside `itemCtrl` gives `itemCtrl._in.icon2`.
std::string pathOf(const rt::DisplayObject& object) {
  std::string path;
  for (const rt::DisplayObject* at = &object; at; at = at->parent()) {
    if (!at->name().empty()) path = path.empty() ? at->name() : at->name() + "." + path;
  }
  return path.empty() ? "the background" : path;
}

}  // namespace

void Finger::press(rt::Point at) {
  game_.drive([at](rt::Runtime& runtime) { runtime.pointerPressed(at); });
  game_.pass(1);
}

void Finger::move(rt::Point to) {
  game_.drive([to](rt::Runtime& runtime) { runtime.pointerMoved(to); });
  game_.pass(1);
}

void Finger::release(rt::Point at) {
  game_.drive([at](rt::Runtime& runtime) { runtime.pointerReleased(at); });
  game_.pass(1);
}

void Finger::hold(rt::Point at, int frames) {
  press(at);
  game_.run(frames);
  release(at);
}

void Finger::drop(std::string_view itemKey, std::string_view path) {
  dragItem(itemKey, [&] { return dropPointOn(path); });
}

void Finger::drop(std::string_view itemKey, rt::Point onStage) {
  dragItem(itemKey, [&] { return game_.playScene()->stage().clip().localToGlobal(onStage); });
}

void Finger::dragItem(std::string_view itemKey, const std::function<rt::Point()>& target) {
  const vorlo::GameScene* scene = game_.playScene();
  if (!scene) throw Failure("a stage to drop on", "none being played");
  const std::vector<int>& items = scene->itemCtrl.items();
  const auto held = std::ranges::find(items, game_.main().pro->getItemNo(itemKey));
  if (held == items.end()) throw Failure(std::string(itemKey) + " in the item bar", "that it is not held");

  // Icons are numbered by their place in the bar, not by item number: the third item held is
  // `icon2`.
  press(aimAt("/itemCtrl._in.icon" + std::to_string(held - items.begin())));
  game_.run();
  // The target is worked out only after the press and a frame, so it fits where things stand by
  // then.
  const rt::Point end = target() + kFingerBelowItem;
  move(end);
  release(end);
}

bool Finger::canTap(std::string_view path) const {
  const rt::DisplayObject* part = game_.find(path);
  return part && findTapPoint(*part, game_.visibleArea());
}

// The text completes the "found" half of a `Failure`. The order matters: the last answer presses
// the middle of the visible box, which makes sense only once the part is known to exist, to be
// shown and to be on the screen.
std::string Finger::whyUntappable(std::string_view path) const {
  const rt::DisplayObject* part = game_.find(path);
  if (!part) return "no such part";
  if (!part->shown()) return "it hidden";
  const rt::Rect box = part->globalBounds().intersected(game_.visibleArea());
  if (box.empty()) return "it off the screen";
  const rt::DisplayObject* instead = game_.runtime().pointer().targetAt(box.center());
  return "that a press on it goes to " + (instead ? pathOf(*instead) : "nothing");
}

rt::Point Finger::aimAt(std::string_view path) const {
  const rt::DisplayObject* part = game_.find(path);
  if (const auto point = part ? findTapPoint(*part, game_.visibleArea()) : std::nullopt) return *point;
  throw Failure(std::string(path) + " to be tappable", whyUntappable(path));
}

rt::Point Finger::dropPointOn(std::string_view path) const {
  const auto& part = game_.part<rt::DisplayObject>(path);
  std::vector<rt::Rect> otherZones;
  for (const rt::DisplayObject* object : treeOf(game_.part(""))) {
    if (object != &part && isDropZone(*object)) otherZones.push_back(object->globalBounds());
  }
  rt::Rect reachable = game_.visibleArea();
  reachable.width -= 1;
  // The finger is let go further down than the drop point, so a strip of that height is cut off
  // the bottom to keep the finger on the screen too.
  reachable.height -= kFingerBelowItem.y + 1;
  if (const auto point = findDropPoint(part.globalBounds().intersected(reachable), otherZones)) return *point;
  throw Failure("to drop on " + std::string(path), "it off the screen");
}

}  // namespace harness
