#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/display/Container.h"

namespace rt {

struct ClipData;
struct Cue;
struct PartData;
struct Placement;
struct SourceLine;

/// A playhead on a timeline that is constant and shared. Frames count from 1.
///
/// The parts of frame 1 exist, and their cues have run, by the time a derived class initialises its
/// members, so it may hold `Clip& door = part("door");` for any part that spans all its frames.
class Clip : public Container {
 public:
  /// One empty frame, for code to fill.
  Clip();
  /// Throws AssetError when the library has no such clip.
  explicit Clip(std::string_view libraryName);
  explicit Clip(const ClipData& data);

  Clip* asClip() override { return this; }
  const ClipData& data() const { return data_; }
  int currentFrame() const { return frame_; }
  int totalFrames() const;
  /// The last label at or before the current frame; empty when there is none.
  std::string_view currentLabel() const;
  /// Throws AssetError for a label that it lacks.
  int frameOf(std::string_view label) const;
  bool isPlaying() const { return playing_; }

  void play();
  void stop() { playing_ = false; }
  /// The frame's cues run inside the call, and their own stop or jump wins. An unknown label throws.
  void gotoAndPlay(int frame) { jump(frame, true); }
  void gotoAndStop(int frame) { jump(frame, false); }
  void gotoAndPlay(std::string_view label) { jump(frameOf(label), true); }
  void gotoAndStop(std::string_view label) { jump(frameOf(label), false); }

  /// Moves this clip and every playing clip inside it on by one frame, and notes in `readAhead` what that
  /// read.
  void advanceTree(ReadAhead* readAhead = nullptr);
  /// Brings it to `frame` as if it had played there, stops included, without a sound or a callback.
  void rehearseTo(int frame);
  /// Stops it and every clip inside it.
  void stopTree();

  /// Runs `then` once, when this clip has next shown `frame` (or a label) and run that frame's cues. Another
  /// call replaces it; an empty `then` cancels it.
  void onArrival(int frame, std::function<void()> then);
  void onArrival(std::string_view label, std::function<void()> then) {
    onArrival(frameOf(label), std::move(then));
  }
  /// The same on its last frame. A clip that loops or stops before its end never ends.
  void onEnd(std::function<void()> then) { onArrival(totalFrames(), std::move(then)); }
  /// Whether it stands still on frame 1 until it is started: one frame, or a `stop` there.
  bool restsOnFrameOne() const;

  /// Whether a `call` cue of that name, here or in a clip inside, would end at this clip.
  bool answers(std::string_view callback) const {
    return answers_.contains(callback) || questions_.contains(callback);
  }
  /// The names of its answers and of the questions it answers.
  std::vector<std::string> answered() const;
  /// The callbacks that it makes from code with `callOwner`.
  const std::set<std::string>& ownerCalls() const { return ownerCalls_; }

  void listPictures(std::vector<PictureUse>& uses, double scale) const override;

 protected:
  /// Takes the `call` cues of that name. See also ANSWER_CUE.
  void answer(std::string callback, std::function<void()> handler);
  /// Takes the `ask` cues of that name: on true the clip that asks stops. See also ANSWER_QUESTION.
  void answerQuestion(std::string question, std::function<bool()> handler);
  /// What a `call` cue does, for a clip class that decides in code whether to call. Name each such
  /// callback in the constructor with `callsOwner`, so that the audit knows that it is made.
  void callOwner(const std::string& callback);
  void callsOwner(std::string callback) { ownerCalls_.insert(std::move(callback)); }
  /// One frame of a playing clip.
  virtual void advance();
  /// The parent's timeline shows `frame`, and this clip is its part `part`. Only for a part whose content
  /// changes along its span: a playhead that follows the parent's, a drawing that is swapped, a puppet posed.
  virtual void follow(const PartData& part, int frame);
  void built() override;
  /// Keeps an advance that is under way from moving it a second time.
  void markMoved();
  /// Asks for what collecting and advancing read first, for a clip ahead of its turn.
  void prefetchForAdvance() const;

  /// Whether advancing can change it: set when it has more than one frame.
  bool hasMotion_;

 private:
  struct Slot {
    explicit Slot(const PartData& part);

    // From the part, here so that a frame reads no more of it than its placement.
    int first, last;
    const Placement* placements;
    bool still;    ///< it has one placement for all its span
    bool follows;  ///< its object hears of every frame

    bool live = false;  ///< the playhead is inside the part's span, even if code has removed the object
    const Placement* placed = nullptr;  ///< what the object was last given
    Handle<DisplayObject> object;

    const Placement& placement(int frame) const;
  };

  void jump(int frame, bool playing);
  void enter(int frame);
  void arrangeParts();
  DisplayObject& placePart(std::size_t index);
  void linkParts();
  void runCues();
  void runCue(const Cue& cue);
  void call(const std::string& callback, const SourceLine& where);
  bool ask(const std::string& question, const SourceLine& where);
  void collectMoving(std::vector<Clip*>& clips, ReadAhead* readAhead);

  // What an advance reads first.
  bool playing_ = true;
  std::uint64_t movedAt_ = 0;
  int frame_ = 1;
  const ClipData& data_;
  std::vector<Slot> slots_;

  bool underConstruction_ = true;
  std::vector<int> framesInCues_;
  std::vector<std::function<void()>> whenBuilt_;
  std::map<std::string, std::function<void()>, std::less<>> answers_;
  std::map<std::string, std::function<bool()>, std::less<>> questions_;
  std::set<std::string> ownerCalls_;
  int arrivalFrame_ = 0;
  std::function<void()> onArrival_;
  /// All that `data_` was read with, which the library lets go of once no clip holds it.
  std::shared_ptr<const void> keeps_;
};

}  // namespace rt

/// In a clip's constructor: the cue `call NAME` runs the member function NAME.
#define ANSWER_CUE(method) answer(#method, [this] { method(); })
/// In a clip's constructor: the cue `ask NAME` asks the member function NAME, which answers a bool.
#define ANSWER_QUESTION(method) answerQuestion(#method, [this] { return method(); })
