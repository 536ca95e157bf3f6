/*
 * Drives one application: time, outside answers, input and frames enter here and go on to the
 * timers, mixer, pointer and display tree. A frame pumps before its clips advance, and a pointer
 * event pumps before the pointer acts, so what is due has already run. Retired display objects
 * stay alive in a list until `buryRetired`. Picture lists go out by signal, from `prepare` at once
 * and from `relist` later.
 */
#include "runtime/Runtime.h"

#include <stdexcept>
#include <utility>

#include "runtime/assets/Library.h"
#include "runtime/display/TextField.h"
#include "runtime/host/Clock.h"
#include "runtime/host/Http.h"

namespace rt {
namespace {

Runtime* running = nullptr;

}  // namespace

// The registration is declared before the other private members, so `current` already works while
// the display tree is built and still does while those members are destroyed. When this throws,
// its destructor does not run, and the first runtime stays registered.
Runtime::Registration::Registration(Runtime& runtime) {
  if (running) throw std::logic_error("there is a runtime already");
  running = &runtime;
}

Runtime::Registration::~Registration() { running = nullptr; }

Runtime& Runtime::current() {
  if (!running) throw std::logic_error("there is no runtime");
  return *running;
}

Runtime::Runtime(const Host& host, Library& library)
    : host_(host),
      library_(library),
      random_(host.seed),
      surface_(make<Container>()),
      root_(&surface_->add<Clip>()),
      overlay_(&surface_->add<Clip>()),
      pointer_(*surface_) {
  for (DisplayObject* layer : std::initializer_list<DisplayObject*>{surface_.get(), root_, overlay_})
    layer->setTouchable(false);
  pump();
}

// The application goes while the services that its destructors may use are still there.
Runtime::~Runtime() {
  buryRetired();
  overlay_->removeChildren();
  root_->removeChildren();
  buryRetired();
}

void Runtime::pump() {
  timers_.runUntil(host_.clock.elapsed());
  mixer_.poll(timers_.now());
  host_.http.poll();
  buryRetired();
}

void Runtime::frame() {
  // The first frame after `relist` finds 0 and only counts; the second finds 1 and does the
  // listing, unless spare time has done it in between.
  if (relistDue_ && framesSinceRelist_++ > 0) relistNow();
  // What the last frame read is fetched at once, and mostly arrives before the walks below get to it.
  advanceReadAhead_.fetch();
  recordReadAhead_.fetch();
  pump();
  advanceReadAhead_.clear();
  root_->advanceTree(&advanceReadAhead_);
  enterFrame.emit();
  buryRetired();
}

void Runtime::buryRetired() {
  while (!retired_.empty()) std::exchange(retired_, {}).clear();  // a destructor may retire more
}

void Runtime::record(DrawList& list) {
  recordReadAhead_.clear();
  DrawRecorder out(list, 0, &recordReadAhead_);
  surface_->record(out, {});
}

void Runtime::prepare() {
  library_.release();
  relistDue_ = false;
  if (!picturesWanted.hasListeners()) return;
  std::vector<PictureUse> uses;
  surface_->listPictures(uses, 1);
  // Marks where the tree's own uses end. With 10 from the tree and 3 appended by listeners, the
  // last 3 are kept, so that later relists can name them too.
  const auto listed = std::ssize(uses);
  picturesExpected.emit(uses);
  askedFor_.assign(uses.begin() + listed, uses.end());
  picturesWanted.emit(uses);
}

bool Runtime::useSpareTime() {
  if (relistDue_) {
    relistNow();
    return true;
  }
  bool used = false;
  spareTime.emit(used);
  return used;
}

void Runtime::relist() {
  // Asking again before the listing leaves the count alone, so repeated requests cannot put it
  // off.
  if (!std::exchange(relistDue_, true)) framesSinceRelist_ = 0;
}

void Runtime::relistNow() {
  relistDue_ = false;
  if (!picturesRelisted.hasListeners()) return;
  std::vector<PictureUse> uses;
  surface_->listPictures(uses, 1);
  uses.insert(uses.end(), askedFor_.begin(), askedFor_.end());
  picturesRelisted.emit(uses);
}

// Events that arrive together are still a millisecond apart, so that what one of them set off has
// happened before the next.
void Runtime::beforeInput() {
  pump();
  // If the pump has reached 500, a timer due at 501 runs now, ahead of the clock, while one due at
  // 502 waits.
  if (const Millis next = now() + 1; timers_.nextDue() == next) timers_.runUntil(next);
}

void Runtime::pointerPressed(Point at) {
  beforeInput();
  // Comes before the press, so that a focus set while the press is handled is not wiped out.
  focus_ = {};
  pointer_.press(at);
}

void Runtime::pointerMoved(Point to) {
  beforeInput();
  pointer_.move(to);
}

void Runtime::pointerReleased(Point at) {
  beforeInput();
  pointer_.release(at);
}

void Runtime::pointerLeft() {
  beforeInput();
  pointer_.leave();
}

TextField* Runtime::focus() const {
  // The stored focus is not cleared when its field is hidden or off the surface; this gives null
  // for that time, and the field again once it is back.
  return focus_ && focus_->isInside(*surface_) && focus_->shown() ? focus_.get() : nullptr;
}

void Runtime::setFocus(TextField* field) { focus_ = field; }

}  // namespace rt
