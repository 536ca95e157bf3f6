/*
 * Moves a door clip between two resting states and reports each start and arrival of a move
 * through onChange_. open and close act at once, even against a move under way, while toggle
 * during a move only books a return that arrive carries out.
 */
#include "game/vorlostage/Door.h"

#include <utility>

#include "runtime/assets/AssetError.h"
#include "runtime/assets/ClipData.h"
#include "runtime/display/Clip.h"

namespace vorlo {

Door::Door(rt::Clip& clip, std::function<void(Stat)> onChange) : clip_(clip), onChange_(std::move(onChange)) {
  if (clip.frameOf("FRAME_CLOSED") != 1 || !clip.restsOnFrameOne()) {
    throw rt::AssetError(clip.data().where, "a door stands closed, and still, on its frame 1 (FRAME_CLOSED)");
  }
  for (const char* label : {"FRAME_OPENING", "FRAME_OPENED", "FRAME_CLOSING"})
    clip.frameOf(label);  // or throws
  set(CLOSED);
}

bool Door::open() {
  turnBack_ = false;
  if (stat_ == OPENED || stat_ == OPENING) return false;
  move(OPENING, "FRAME_OPENING", OPENED, clip_.frameOf("FRAME_OPENED"));
  return true;
}

bool Door::close() {
  turnBack_ = false;
  if (stat_ == CLOSED || stat_ == CLOSING) return false;
  move(CLOSING, "FRAME_CLOSING", CLOSED, 1);
  return true;
}

void Door::toggle() {
  if (isMoving()) {
    // A second toggle in the same move cancels the first.
    turnBack_ = !turnBack_;
  } else {
    stat_ == CLOSED ? open() : close();
  }
}

void Door::set(Stat stat) {
  stat_ = stat;
  turnBack_ = false;
  // Drops the arrival of an interrupted move, which would otherwise still change stat_.
  clip_.onArrival(0, nullptr);
  switch (stat) {
    case CLOSED: return clip_.gotoAndStop("FRAME_CLOSED");
    case OPENED: return clip_.gotoAndStop("FRAME_OPENED");
    case OPENING: return clip_.gotoAndPlay("FRAME_OPENING");
    case CLOSING: return clip_.gotoAndPlay("FRAME_CLOSING");
  }
}

void Door::move(Stat moving, const char* from, Stat rest, int restFrame) {
  stat_ = moving;
  // The callback holds this door's address, so the door must stay in place while the clip can
  // arrive.
  clip_.onArrival(restFrame, [this, rest] { arrive(rest); });
  clip_.gotoAndPlay(from);
  if (onChange_) onChange_(moving);
}

void Door::arrive(Stat rest) {
  clip_.stop();
  stat_ = rest;
  if (onChange_) onChange_(rest);
  // Cleared before the return starts, so the door turns back once.
  if (std::exchange(turnBack_, false)) rest == OPENED ? close() : open();
}

}  // namespace vorlo
