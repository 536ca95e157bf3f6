/*
 * Plays a timeline: each part of the clip's data has a slot, and entering a frame creates, places
 * or removes the slots' objects, runs the frame's cues and then reports an awaited arrival.
 * `advanceTree` moves a whole tree by one frame, first collecting the clips that play and then
 * advancing them, while branches at rest are skipped. Cues act on the clip or its parts, or look
 * outward through the parents for a clip that answers. Calls that reach a clip still under
 * construction wait in it until `built`.
 */
#include "runtime/display/Clip.h"

#include <algorithm>
#include <utility>

#include "runtime/Runtime.h"
#include "runtime/assets/Library.h"
#include "runtime/assets/Performance.h"
#include "runtime/core/Log.h"
#include "runtime/display/Parts.h"
#include "runtime/display/Puppet.h"

namespace rt {
namespace {

const ClipData kEmptyTimeline;

/// Counts the advances that have begun.
std::uint64_t advances = 0;

/// Whether the object that shows a part needs to hear of each frame: see `Clip::follow`.
bool followsFrames(const PartData& part) {
  if (const auto* clip = std::get_if<ClipPart>(&part.content))
    return clip->playhead == ClipPart::Playhead::Parents;
  // One picture or one performance frame for the whole range means there is nothing to update as
  // frames pass.
  if (const auto* shape = std::get_if<ShapePart>(&part.content)) return shape->pictures.values.size() > 1;
  if (const auto* puppet = std::get_if<PuppetPart>(&part.content))
    return puppet->performance->frames.values.size() > 1;
  return false;
}

}  // namespace

// Points into the part's data instead of copying it, so the data must outlive the slot; `keeps_`
// is there for that.
Clip::Slot::Slot(const PartData& part)
    : first(part.first),
      last(part.last),
      placements(part.placements.values.data()),
      still(part.placements.values.size() == 1),
      follows(followsFrames(part)) {}

// The frame must lie between `first` and `last`. A part that starts on frame 5 uses entry 2 on
// frame 7; a still part has one entry for all its frames.
const Placement& Clip::Slot::placement(int frame) const { return placements[still ? 0 : frame - first]; }

Clip::Clip() : Clip(kEmptyTimeline) {}

Clip::Clip(std::string_view libraryName) : Clip(Runtime::current().library().clip(libraryName)) {}

Clip::Clip(const ClipData& data)
    : hasMotion_(data.frames > 1),
      data_(data),
      slots_(data.parts.begin(), data.parts.end()),
      keeps_(data.keeper.lock()) {
  setTouchable(data.touches.self);
  setChildrenTouchable(data.touches.children);
  // Creates the first frame's parts and runs its cues inside the constructor, before the maker can
  // register any answers. This is why calls are queued while the clip is under construction.
  enter(1);
}

void Clip::built() {
  // Cleared before the tasks run, or a queued call would just queue itself again.
  underConstruction_ = false;
  for (const auto& task : std::exchange(whenBuilt_, {})) task();
}

int Clip::totalFrames() const { return data_.frames; }

std::string_view Clip::currentLabel() const {
  // Frame 0 comes before every real frame, so the answer is empty until the playhead has reached a
  // label.
  std::pair<int, std::string_view> latest;
  for (const auto& [label, frame] : data_.labels) {
    if (frame <= frame_ && frame > latest.first) latest = {frame, label};
  }
  return latest.second;
}

int Clip::frameOf(std::string_view label) const {
  const auto found = data_.labels.find(label);
  if (found == data_.labels.end()) {
    throw AssetError(data_.where, "'" + name() + "' has no label '" + std::string(label) + "'");
  }
  return found->second;
}

// ---- The playhead ----

void Clip::play() {
  playing_ = true;
  stir();
}

// Playing or stopping is settled before the frame is entered, so that the frame's own cues have
// the last word.
void Clip::jump(int frame, bool playing) {
  playing ? play() : stop();
  enter(std::clamp(frame, 1, data_.frames));
}

// Wraps round: on frame 10 of 10, 10 % 10 + 1 is 1.
void Clip::advance() { enter(frame_ % data_.frames + 1); }

// The order matters: cues may refer to parts of the new frame, so these are arranged first, and
// the arrival comes last, once the cues are through.
void Clip::enter(int frame) {
  frame_ = frame;
  markMoved();
  arrangeParts();
  if (frame_ != frame) return;  // a new part's callback has sent it elsewhere
  runCues();
  // The frame is compared again because a cue may have moved the playhead. In a rehearsal the
  // callback stays pending.
  if (frame_ == arrivalFrame_ && onArrival_ && !Rehearsal::underWay()) {
    if (frame_ == data_.frames) {
      // An inner `_in` is known by its holder's name too.
      const bool inner = name().starts_with('_') && parent();
      Runtime::current().clipEnded.emit(inner ? parent()->name() + "." + name() : name());
    }
    // Emptied before the call, so it fires once and may set the next arrival itself.
    std::exchange(onArrival_, nullptr)();
  }
}

void Clip::onArrival(int frame, std::function<void()> then) {
  arrivalFrame_ = frame;
  onArrival_ = std::move(then);
}

// True for a single frame, or for a cue on frame 1 that stops the clip itself either where it is
// (frame 0) or on frame 1.
bool Clip::restsOnFrameOne() const {
  if (data_.frames == 1) return true;
  const auto cues = data_.cues.find(1);
  const auto stopsHere = [](const Cue& cue) {
    return cue.verb == Cue::Verb::Stop && cue.target.empty() && cue.frame <= 1;
  };
  return cues != data_.cues.end() && std::ranges::any_of(cues->second, stopsHere);
}

// Stamps the clip with the current advance, by which `advanceTree` knows that it has already
// moved.
void Clip::markMoved() { movedAt_ = advances; }

void Clip::prefetchForAdvance() const {
  // Only addresses: reading a field here would wait for the very miss that this is meant to hide.
  for (const void* field : {static_cast<const void*>(&atRest_), static_cast<const void*>(&playing_),
                            static_cast<const void*>(&slots_)})
    __builtin_prefetch(field);
}

// Advances the playing clips of this branch by one frame. The list is complete before any cue
// runs, so clips created on the way are not advanced as well.
void Clip::advanceTree(ReadAhead* readAhead) {
  const std::uint64_t thisAdvance = ++advances;
  // Kept from one frame to the next. An advance inside this one, as in a rehearsal, makes its own.
  static std::vector<Clip*> spare;
  // Takes the spare list away, so that a nested advance finds an empty one and cannot disturb this
  // loop.
  std::vector<Clip*> clips = std::exchange(spare, {});
  collectMoving(clips, readAhead);
  if (atRest_ && parent()) parent()->unlist(*this);
  // The costlier `isInside` is needed just when the count of removals has changed since.
  const std::uint64_t removalsBefore = removals_;
  // A clip that a cue has already sent to another frame carries this advance's number or a later
  // one, and is passed over.
  for (std::size_t index = 0; index < clips.size(); ++index) {
    Clip* clip = clips[index];
    if (index + 1 < clips.size()) clips[index + 1]->prefetchForAdvance();
    // The cues of those before it may have stopped, moved or removed it. Until something has been taken
    // out somewhere, all are still inside.
    if (clip->playing_ && clip->movedAt_ < thisAdvance &&
        (removals_ == removalsBefore || clip->isInside(*this)))
      clip->advance();
  }
  // Gives the list back empty but with its memory, for the next frame.
  clips.clear();
  spare = std::move(clips);
}

// Adds a clip before the clips inside it, so an outer clip moves first and can still remove or
// stop an inner one.
void Clip::collectMoving(std::vector<Clip*>& clips, ReadAhead* readAhead) {
  if (atRest_) return;
  if (readAhead) {
    // What it has as a display object, recording notes.
    readAhead->note(reinterpret_cast<const char*>(this) + sizeof(DisplayObject),
                    sizeof(Clip) - sizeof(DisplayObject));
    readAhead->noteItems(restless_);
    if (playing_ && hasMotion_) readAhead->noteItems(slots_);
  }
  const std::size_t before = clips.size();
  if (playing_ && hasMotion_) clips.push_back(this);
  for (std::size_t index = 0; index < restless_.size(); ++index) {
    if (index + 1 < restless_.size()) restless_[index + 1]->prefetchForAdvance();
    restless_[index]->collectMoving(clips, readAhead);
  }
  // Children that have just come to rest leave the list, and `listed_` is cleared with them so
  // that it keeps matching the list.
  std::erase_if(restless_, [](Clip* child) {
    if (child->atRest_) child->listed_ = false;
    return child->atRest_;
  });
  // Nothing added, neither itself nor anything below: until this flag is cleared, later advances
  // pass the whole branch by.
  atRest_ = clips.size() == before;
}

void Clip::stopTree() {
  stop();
  for (const auto& child : children()) {
    if (Clip* clip = child->asClip()) clip->stopTree();
  }
}

// Steps frame by frame, so that inner clips get as far as they would in play. Beyond the last
// frame just the inner ones go on: from frame 1 of 10, a rehearsal to 15 advances them 14 times
// and leaves this clip on 10.
void Clip::rehearseTo(int frame) {
  const Rehearsal rehearsal;
  for (int next = frame_ + 1; next <= frame; ++next) {
    // Repeated on each step, since a cue may have set it playing, and `advanceTree` would then
    // move it a second time.
    stop();
    advanceTree();
    if (next <= data_.frames) gotoAndStop(next);
  }
}

// ---- The parts ----

void Clip::follow(const PartData& part, int frame) {
  const auto* clip = std::get_if<ClipPart>(&part.content);
  // Takes the holder's frame number as its own; other clips keep their own playhead.
  if (clip && clip->playhead == ClipPart::Playhead::Parents) enter(frame);
}

// Brings the slots in line with the current frame in one pass, then links and finally announces
// the new objects.
void Clip::arrangeParts() {
  std::vector<DisplayObject*> newcomers;
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    Slot& slot = slots_[i];
    if (frame_ < slot.first || frame_ > slot.last) {
      // `live` says that the part has had its object for this range, not that the object still
      // exists. One that has gone early is therefore not created again until the playhead has left
      // the range and come back.
      if (!slot.live) continue;
      if (slot.object) removeChild(*slot.object);
      slot.live = false;
      slot.placed = nullptr;
      slot.object = {};
      continue;
    }
    if (!slot.live) newcomers.push_back(&placePart(i));
    // Most parts are held still, and their objects are then left untouched, which saves cache misses.
    const Placement& placement = slot.placement(frame_);
    // Comparing addresses settles still parts; equal values at different addresses count as held
    // too. Objects are thus placed only when the timeline changes, which leaves alone whatever
    // else has moved them meanwhile.
    const bool held = slot.placed && (slot.placed == &placement || *slot.placed == placement);
    if (held && !slot.follows) continue;
    DisplayObject* object = slot.object.get();
    if (!object) continue;
    if (!held) {
      slot.placed = &placement;
      object->place(placement);
    }
    if (slot.follows) object->asClip()->follow(data_.parts[i], frame_);
  }
  if (newcomers.empty()) return;
  // Waits until all slots are filled, as a mask or a carrier may have a higher index than the part
  // that uses it.
  linkParts();
  // Last, so that a newcomer's first callback finds the whole frame in place.
  for (DisplayObject* newcomer : newcomers) newcomer->built();
}

// Creates a part's object just above the nearest lower slot that has one, or at the bottom. If
// slot 2 is empty and slot 1's object is child 1, the object of slot 3 becomes child 2.
DisplayObject& Clip::placePart(std::size_t index) {
  int depth = 0;
  for (std::size_t below = index; depth == 0 && below-- > 0;) {
    if (slots_[below].object) depth = childIndex(*slots_[below].object) + 1;
  }
  const auto object = constructPart(data_.parts[index]);
  // A puppet's performance lies in this clip's data.
  if (Clip* clip = object->asClip(); clip && !clip->keeps_) clip->keeps_ = keeps_;
  addChildAt(object, depth);
  Slot& slot = slots_[index];
  slot.live = true;
  // Forgets any earlier placement, so that `arrangeParts` places the new object.
  slot.placed = nullptr;
  slot.object = object.get();
  return *object;
}

void Clip::linkParts() {
  // Goes over older objects too, since a newcomer may be the mask or carrier of one already there.
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    DisplayObject* object = slots_[i].object.get();
    if (!object) continue;
    const PartData& part = data_.parts[i];
    if (part.mask && slots_[*part.mask].object) object->setMask(*slots_[*part.mask].object);
    if (part.carrier) {
      object->carrier_ = slots_[*part.carrier].object;
      object->carrierBone_ = part.carrierBone;
      // A part with a `heldBy` must have a puppet as its carrier, because the cast is not checked.
      if (part.heldBy >= 0 && object->carrier_)
        static_cast<Puppet&>(*object->carrier_).hold(*object, part.heldBy, part.heldOver);
    }
  }
}

void Clip::listPictures(std::vector<PictureUse>& uses, double scale) const {
  Container::listPictures(uses, scale);
  // A timeline lists the clips that it places along with itself.
  const Clip* outer = parent() ? parent()->asClip() : nullptr;
  const auto holdsThis = [&](const Slot& slot) { return slot.object.get() == this; };
  // A clip that the outer timeline did not place, such as one added by code, has to list its own
  // data here.
  if (!outer || std::ranges::none_of(outer->slots_, holdsThis)) rt::listPictures(data_, uses, scale);
}

// ---- The cues ----

void Clip::runCues() {
  const auto cues = data_.cues.find(frame_);
  // A frame whose cues are already running is not started again, so cues that send the clip from
  // frame 5 to 8 and back to 5 come to an end.
  if (cues == data_.cues.end() || std::ranges::count(framesInCues_, frame_) != 0) return;
  framesInCues_.push_back(frame_);
  for (const Cue& cue : cues->second) runCue(cue);
  framesInCues_.pop_back();
}

void Clip::runCue(const Cue& cue) {
  // The target is looked up when a verb asks for it, so the verbs that need no object do not
  // search for one.
  const auto object = [&]() -> DisplayObject& {
    return cue.target.empty() ? *this : part<DisplayObject>(cue.target);
  };
  const auto clip = [&]() -> Clip& { return cue.target.empty() ? *this : part(cue.target); };
  switch (cue.verb) {
    // A frame of 0 means that the cue names none: the clip stops where it is.
    case Cue::Verb::Stop: return cue.frame ? clip().gotoAndStop(cue.frame) : clip().stop();
    case Cue::Verb::Play: return cue.frame ? clip().gotoAndPlay(cue.frame) : clip().play();
    case Cue::Verb::Show: return object().show();
    case Cue::Verb::Hide: return object().hide();
    case Cue::Verb::Remove:
      // While under construction the clip has not yet been added to its holder, so its own removal
      // waits for `built`.
      return cue.target.empty() && underConstruction_ ? whenBuilt_.push_back([this] { removeFromParent(); })
                                                      : object().removeFromParent();
    case Cue::Verb::Touch:
      clip().setTouchable(cue.touches.self);
      return clip().setChildrenTouchable(cue.touches.children);
    case Cue::Verb::Area: return clip().setTouchArea(clip().part(cue.argument));
    case Cue::Verb::Sound:
      if (!Rehearsal::underWay()) Runtime::current().soundCued.emit(cue.argument);
      return;
    case Cue::Verb::Call:
      if (!Rehearsal::underWay()) call(cue.argument, cue.where);
      return;
    case Cue::Verb::Ask:
      // A yes holds the clip, on the cue's frame if it has one; a no lets it run on. A rehearsal
      // does not ask and runs on as well.
      if (Rehearsal::underWay() || !ask(cue.argument, cue.where)) return;
      return cue.frame ? gotoAndStop(cue.frame) : stop();
  }
}

// A second handler for the same name replaces the first.
void Clip::answer(std::string callback, std::function<void()> handler) {
  answers_.insert_or_assign(std::move(callback), std::move(handler));
}

std::vector<std::string> Clip::answered() const {
  std::vector<std::string> names;
  for (const auto& [name, handler] : answers_) names.push_back(name);
  for (const auto& [name, handler] : questions_) names.push_back(name);
  return names;
}

void Clip::answerQuestion(std::string question, std::function<bool()> handler) {
  questions_.insert_or_assign(std::move(question), std::move(handler));
}

void Clip::callOwner(const std::string& callback) { call(callback, data_.where); }

// Unlike a callback, a question cannot wait for its owner to be built: until then the answer is no.
bool Clip::ask(const std::string& question, const SourceLine& where) {
  Runtime& runtime = Runtime::current();
  // Starts with the clip itself and goes outward, so the nearest handler wins.
  for (Container* outer = this; outer; outer = outer->parent()) {
    Clip* owner = outer->asClip();
    if (!owner) continue;
    if (const auto handler = owner->questions_.find(question); handler != owner->questions_.end()) {
      if (owner->underConstruction_) return false;
      runtime.called.emit(question);
      return handler->second();
    }
  }
  // On the screen a missing answer is an error in the assets; off the screen the owner may simply
  // be absent, so it is logged and counts as no.
  if (isInside(runtime.root())) throw AssetError(where, "nobody answers '" + question + "'");
  log(where.text() + ": '" + question + "' was asked by a clip that is off the screen");
  return false;
}

// Finds the nearest clip outward that answers, starting with this one.
void Clip::call(const std::string& callback, const SourceLine& where) {
  Runtime& runtime = Runtime::current();
  for (Container* outer = this; outer; outer = outer->parent()) {
    Clip* owner = outer->asClip();
    if (!owner) continue;
    // This clip may still register its answer, so the search stops here and starts again from it
    // once it is built. The name and the source line are copied, because the caller's may be gone
    // by then.
    if (owner->underConstruction_) {
      return owner->whenBuilt_.push_back([=] { owner->call(callback, where); });
    }
    if (const auto handler = owner->answers_.find(callback); handler != owner->answers_.end()) {
      runtime.called.emit(callback);
      return handler->second();
    }
  }
  if (isInside(runtime.root())) throw AssetError(where, "nobody answers '" + callback + "'");
  log(where.text() + ": '" + callback + "' was called from a clip that is off the screen");
}

}  // namespace rt
