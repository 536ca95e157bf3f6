#pragma once

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "runtime/display/DisplayObject.h"

namespace vorlo {

class Main;
class MyClick;

/// A touch callback: anything callable with the event, or with nothing.
class TouchHandler : public std::function<void(const rt::PointerEvent&)> {
 public:
  TouchHandler() = default;
  template <std::invocable<const rt::PointerEvent&> Callback>
  TouchHandler(Callback callback) : function(std::move(callback)) {}
  template <std::invocable Callback>
  TouchHandler(Callback callback)
      : function([callback = std::move(callback)](const rt::PointerEvent&) mutable { callback(); }) {}
};

/// Where everything touchable is registered. It darkens what is pressed and calls back 1 ms after the event,
/// unless by then the object has been destroyed or its scene is behind the curtain.
class MyClickManager {
 public:
  /// `commonDownMeido` is the brightness of whatever is pressed, from -1 (black) to 1 (white).
  MyClickManager(Main& main, double commonDownMeido);
  ~MyClickManager();

  // These three replace one another, and set the press brightness back to the common one.
  void addEventListener(rt::DisplayObject& obj, TouchHandler onClick);
  void addEventListenerDown(rt::DisplayObject& obj, TouchHandler onPress);
  void addEventListenerDownUp(rt::DisplayObject& obj, TouchHandler onPress, TouchHandler onRelease);
  /// Once a frame while it is pressed and the pointer is away from the press point. It never darkens again.
  void addEventListenerMove(rt::DisplayObject& obj, TouchHandler onDrag);
  /// The pointer slides off while pressing. The object needs a press or release callback too.
  void addEventListenerOut(rt::DisplayObject& obj, TouchHandler onRollOut);

  /// A tag by which one callback can serve a group of buttons.
  void setKey(rt::DisplayObject& obj, int key);
  /// Of the event's target; 0 when it has none.
  int getKey(const rt::PointerEvent& event) const;
  void setDownMeido(const rt::DisplayObject& obj, double meido);
  /// While off, the object ignores presses.
  void setClickFlg(const rt::DisplayObject& obj, bool on);

  void removeEventListener(const rt::DisplayObject& obj);
  /// Forgets everything inside `root`. `root` itself loses its callbacks but keeps its key.
  void removeEventListenerAll(const rt::DisplayObject& root);
  /// While one lives, `removeEventListenerAll` forgets what lies inside its roots when the batch ends, in one
  /// pass over the records: a scene that closes its popups one by one would otherwise go through them all for
  /// each.
  class Batch {
   public:
    explicit Batch(MyClickManager& manager);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    MyClickManager& manager_;
    bool outermost_;
  };
  /// Drags under way are not followed until the next press.
  void moveTimerStopAll();

 private:
  MyClick* find(const rt::DisplayObject* obj) const;
  MyClick& recordOf(rt::DisplayObject& obj);
  /// Of the objects inside any of `roots`, and of those that are gone.
  void eraseRecordsInside(std::span<const rt::DisplayObject* const> roots);

  Main& main_;
  double commonDownMeido_;
  std::map<const rt::DisplayObject*, std::unique_ptr<MyClick>> records_;
  bool batching_ = false;
  std::vector<rt::Handle<const rt::DisplayObject>> heldRoots_;
};

}  // namespace vorlo
