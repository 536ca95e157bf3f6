#include "playtest/Monkey.h"

#include <algorithm>

#include "game/system/MainShori.h"
#include "harness/Aim.h"
#include "harness/GameSession.h"

namespace playtest {

void Monkey::play(int frames) {
  framesLeft_ = frames;
  while (framesLeft_ > 0) {
    act();
    run(below(3) == 0 ? below(20) : 1);
  }
}

void Monkey::act() {
  const int roll = below(1000);
  if (roll < 550) {
    // With no frame between them too, as a quick tap comes on a slow machine.
    const rt::Point at = pickPoint();
    game_.finger.press(at);
    run(below(3));
    game_.finger.release(at);
  } else if (roll < 975) {
    drag();
  } else if (roll < 998) {
    game_.suspend(below(30));
  } else {
    game_.suspend(vorlo::MainShori::LONG_ABSENCE_SEC);
    if (!game_.isRunning()) game_.launch();  // Android ends an application that is away so long
  }
}

void Monkey::drag() {
  rt::Point at = pickPoint();
  game_.finger.press(at);
  for (int moves = 1 + below(3); moves > 0; --moves) {
    run(below(4));
    if (below(60) == 0) game_.suspend(1);
    at = pickPoint();
    game_.finger.move(at);
  }
  if (below(20) == 0) return game_.runtime().pointerLeft();
  game_.finger.release(at);
}

void Monkey::run(int frames) {
  frames = std::min(frames, framesLeft_);
  framesLeft_ -= frames;
  game_.run(frames);
}

rt::Point Monkey::pickPoint() {
  const rt::Rect screen = game_.visibleArea();
  if (below(5) == 0) return pointIn(screen);

  std::vector<rt::Rect> targets;
  for (const rt::DisplayObject* object : harness::treeOf(game_.runtime().root())) {
    const bool dropZone = harness::isDropZone(*object);
    if (!dropZone && !(object->pressed.hasListeners() && object->shown())) continue;
    rt::Rect box = object->globalBounds();
    if (dropZone) box.y += harness::kFingerBelowItem.y;
    box = box.intersected(screen);
    if (!box.empty()) targets.push_back(box);
  }
  return pointIn(targets.empty() ? screen : targets[below(static_cast<int>(targets.size()))]);
}

rt::Point Monkey::pointIn(const rt::Rect& box) {
  return {box.x + box.width * random_.next(), box.y + box.height * random_.next()};
}

}  // namespace playtest
