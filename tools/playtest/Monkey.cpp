#include "playtest/Monkey.h"

#include <algorithm>

#include "game/scenes/play/Action1Ctrl.h"
#include "game/scenes/play/GameScene.h"
#include "game/scenes/play/ItemCtrl.h"
#include "game/system/MainShori.h"
#include "harness/Aim.h"
#include "harness/GameSession.h"

namespace playtest {
namespace {

/// Something in the stage listens, an item can be dropped, or the controller steers.
bool offersAMove(const vorlo::GameScene& scene) {
  if (scene.itemCtrl.getItemNum() > 0 || scene.action1Ctrl._isActive()) return true;
  // The stage itself listens only to mark the tap.
  const rt::DisplayObject& stage = scene.stage().clip();
  return std::ranges::any_of(harness::treeOf(stage), [&](const rt::DisplayObject* object) {
    return object != &stage && object->pressed.hasListeners() && object->shown();
  });
}

}  // namespace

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
  watchForDeadEnd(frames);
}

void Monkey::watchForDeadEnd(int frames) {
  using enum vorlo::StageEvent;
  const vorlo::GameScene* scene = game_.isRunning() ? game_.playScene() : nullptr;
  if (!scene || !scene->stageStartFlg() || scene->hasEnded(EVENT_CLEAR) || scene->hasEnded(EVENT_GAMEOVER)) {
    watchedStage_ = nullptr;
    return;
  }
  if (&scene->stage() != watchedStage_) deadFrames_ = 0;
  watchedStage_ = &scene->stage();
  if (scene->isAnyPopUpShown()) return;
  deadFrames_ = offersAMove(*scene) ? 0 : deadFrames_ + frames;
  if (deadFrames_ >= kDeadEnd)
    throw harness::Failure("an ending in reach", "stage " + std::to_string(scene->stageCustomNo) +
                                                     " with nothing to press or drop for " +
                                                     std::to_string(deadFrames_) + " frames");
}

rt::Point Monkey::pickPoint() {
  const rt::Rect screen = game_.visibleArea();
  // The header's buttons lead out of the stage, which is left too soon to get far, or to be seen stuck, if
  // they are pressed as often as its own parts. So they are mostly passed over.
  const rt::DisplayObject* header = game_.playScene() ? game_.find("/header_mc") : nullptr;
  if (header && below(32) == 0) header = nullptr;
  if (below(5) == 0) {
    rt::Point at = pointIn(screen);
    for (int tries = 3; header && header->globalBounds().contains(at) && tries > 0; --tries)
      at = pointIn(screen);
    return at;
  }

  std::vector<rt::Rect> targets;
  for (const rt::DisplayObject* object : harness::treeOf(game_.runtime().root())) {
    const bool dropZone = harness::isDropZone(*object);
    if (!dropZone && !(object->pressed.hasListeners() && object->shown())) continue;
    if (header && object->isInside(*header)) continue;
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
