#pragma once

#include <vector>

#include "game/system/MyClickManager.h"

namespace vorlo {

/// What the touch registry knows of one object: its callbacks, and whether it is pressed.
class MyClick {
 public:
  MyClick(Main& main, rt::DisplayObject& object);
  MyClick(const MyClick&) = delete;
  MyClick& operator=(const MyClick&) = delete;

  /// Null once the object has been destroyed.
  rt::DisplayObject* object() const { return object_.get(); }

  void setPressAndRelease(TouchHandler onPress, TouchHandler onRelease);
  void setDrag(TouchHandler onDrag);
  void setRollOut(TouchHandler onRollOut) { onRollOut_ = std::move(onRollOut); }
  void stopDragPoll() { dragPoll_.cancel(); }
  /// Drops the listeners and the callbacks; the key and the brightness stay.
  void detach();

  int key = 0;
  double meido = 0;
  bool clickFlg = true;

 private:
  void attach();
  void press(const rt::PointerEvent& event);
  void release(const rt::PointerEvent& event);
  void rollOut(const rt::PointerEvent& event);
  void pollDrag();
  void setBrightness(double brightness);
  void schedule(const TouchHandler& handler, const rt::PointerEvent& event) const;

  Main& main_;
  rt::Handle<rt::DisplayObject> object_;
  TouchHandler onPress_, onRelease_, onDrag_, onRollOut_;
  std::vector<rt::Subscription> listeners_;
  rt::Subscription dragPoll_;
  rt::PointerEvent dragStart_;
  bool down_ = false;
  bool brightnessFixed_;
};

}  // namespace vorlo
