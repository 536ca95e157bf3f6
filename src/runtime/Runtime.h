#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "runtime/core/Random.h"
#include "runtime/core/ReadAhead.h"
#include "runtime/core/Timers.h"
#include "runtime/display/Clip.h"
#include "runtime/host/Host.h"
#include "runtime/input/Pointer.h"
#include "runtime/sound/Mixer.h"

namespace rt {

class Library;
class TextField;

/// One running application: its display tree, timers, sound and input. It never waits and owns no loop;
/// the platform or a tool calls `pump` and `frame` and feeds it input. One exists at a time.
class Runtime {
 public:
  Runtime(const Host& host, Library& library);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& current();

  // ---- For the application ----

  const Host& host() const { return host_; }
  Library& library() const { return library_; }
  Timers& timers() { return timers_; }
  Mixer& mixer() { return mixer_; }
  Random& random() { return random_; }
  /// The application's display tree. It plays at the frame rate.
  Clip& root() { return *root_; }
  /// In front of the root, for what the platform shows over the application. Frames do not advance it.
  Clip& overlay() { return *overlay_; }
  const Pointer& pointer() const { return pointer_; }
  /// Milliseconds since the launch.
  Millis now() const { return timers_.now(); }

  double frameRate() const { return frameRate_; }
  /// 0 stops the frames; input, timers and outside answers go on.
  void setFrameRate(double framesPerSecond) { frameRate_ = framesPerSecond; }
  /// Call behind a curtain: has every picture that the tree could show rasterised, and others let go.
  void prepare();
  /// These will show later in this scene: the screen makes them ready behind the frames.
  void expect(const std::vector<PictureUse>& uses) { picturesComing.emit(uses); }
  /// What the tree could show has changed without a curtain: the screen paints what is missing behind the
  /// frames, and lets go of what can no longer show. It lists them in the next spare time, or after a frame
  /// with none: listing is too dear for a frame.
  void relist();
  void exit(int code) { exitCode_ = code; }

  /// Once a frame, after the clips have advanced.
  Signal<> enterFrame;
  /// Between frames, when the next is not due for a while. A listener with work that can wait does a piece of
  /// it that takes a few milliseconds, unless another has said so in `used`, and then says so.
  Signal<bool&> spareTime;
  /// `prepare` asks for what is not in the tree yet.
  Signal<std::vector<PictureUse>&> picturesExpected;
  Signal<> activated, deactivated, exiting;
  /// A clip has reached a `sound` cue. What the name means is the application's affair.
  Signal<std::string_view> soundCued;
  /// A clip is about to make that callback.
  Signal<std::string_view> called;
  /// A clip of that name is about to say that it has ended (`Clip::onEnd`); `sh_mc._in` for an inner clip
  /// whose name begins with `_`.
  Signal<std::string_view> clipEnded;

  // ---- For the platform and the tools ----

  /// Runs what is due between frames: timers, sound completions, outside answers.
  void pump();
  /// Pumps, advances the clips and announces the frame.
  void frame();
  /// Offers `spareTime` once, to a relist that is due first, and says whether it was used: when not, there is
  /// nothing more to do.
  bool useSpareTime();
  /// Replaces `list` by what the screen should show. When it equals the last one, there is nothing to draw.
  void record(DrawList& list);
  std::optional<int> exitCode() const { return exitCode_; }

  /// In stage coordinates.
  void pointerPressed(Point at);
  void pointerMoved(Point to);
  void pointerReleased(Point at);
  void pointerLeft();
  /// The editable field that has the keyboard, while it is on the screen.
  TextField* focus() const;
  void setFocus(TextField* field);

  /// `prepare` was called.
  Signal<const std::vector<PictureUse>&> picturesWanted;
  /// `expect` was called.
  Signal<const std::vector<PictureUse>&> picturesComing;
  /// A `relist` is carried out.
  Signal<const std::vector<PictureUse>&> picturesRelisted;

 private:
  friend class Container;
  friend class Rehearsal;

  void beforeInput();
  void relistNow();
  void retire(std::shared_ptr<DisplayObject> object) { retired_.push_back(std::move(object)); }
  void buryRetired();

  struct Registration {
    explicit Registration(Runtime& runtime);
    ~Registration();
  } registration_{*this};

  Host host_;
  Library& library_;
  Timers timers_;
  Mixer mixer_;
  Random random_;
  double frameRate_ = 24;
  std::optional<int> exitCode_;
  int rehearsals_ = 0;
  std::vector<std::shared_ptr<DisplayObject>> retired_;
  /// What `picturesExpected` added at the last `prepare`, since it is not in the tree.
  std::vector<PictureUse> askedFor_;
  bool relistDue_ = false;
  int framesSinceRelist_ = 0;  ///< asked for
  std::shared_ptr<Container> surface_;
  Clip* root_;
  Clip* overlay_;
  Pointer pointer_;
  Handle<TextField> focus_;
  /// What the last advance and the last recording read.
  ReadAhead advanceReadAhead_, recordReadAhead_;
};

/// While one exists, clips are only pictures: they make no sound or callback, and take no C++ class.
class Rehearsal {
 public:
  Rehearsal() { ++Runtime::current().rehearsals_; }
  ~Rehearsal() { --Runtime::current().rehearsals_; }
  Rehearsal(const Rehearsal&) = delete;
  Rehearsal& operator=(const Rehearsal&) = delete;

  static bool underWay() { return Runtime::current().rehearsals_ > 0; }
};

}  // namespace rt
