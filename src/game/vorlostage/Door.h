#pragma once

#include <functional>

namespace rt {
class Clip;
}

namespace vorlo {

/// A prop that opens and closes, drawn as a clip with the labels FRAME_CLOSED (its frame 1), FRAME_OPENING,
/// FRAME_OPENED and FRAME_CLOSING. Opening plays on to FRAME_OPENED and stops there; closing plays on round
/// to frame 1. The clip needs no callbacks: the door knows when it has come to rest.
class Door {
 public:
  enum Stat { CLOSED, OPENING, OPENED, CLOSING };

  /// Stands closed. `onChange` hears of each swing as it begins and of each arrival at OPENED or CLOSED.
  explicit Door(rt::Clip& clip, std::function<void(Stat)> onChange = {});

  /// Each answers whether the door has begun to move: not when it is open or opening, closed or closing.
  /// Either forgets a tap that `toggle` was keeping.
  bool open();
  bool close();
  /// Opens it when it is closed, and closes it when it is open. A tap that comes while it swings is kept:
  /// the door turns back as soon as it has arrived, unless another tap in the same swing takes that back.
  void toggle();
  /// Puts it there at once, without telling.
  void set(Stat stat);

  Stat stat() const { return stat_; }
  bool isMoving() const { return stat_ == OPENING || stat_ == CLOSING; }

 private:
  void move(Stat moving, const char* from, Stat rest, int restFrame);
  void arrive(Stat rest);

  rt::Clip& clip_;
  std::function<void(Stat)> onChange_;
  Stat stat_ = CLOSED;
  bool turnBack_ = false;
};

}  // namespace vorlo
