#pragma once

#include <array>

namespace vorlo {

/// A hero who keeps to three stands, left, centre and right, one on each screen, and walks to the stand of
/// the screen that the player scrolls to. It knows stands, screens and steps, not pictures: the owner moves
/// the walking part to the x that `step` gives and shows the walk.
class StandWalk {
 public:
  enum Stand { LEFT, CENTER, RIGHT };

  /// `leftScreen` is the number of the left stand's screen; the others follow it.
  StandWalk(std::array<int, 3> standX, int speed, Stand start, int leftScreen)
      : standX_(standX), speed_(speed), leftScreen_(leftScreen), at_(start), to_(start) {}

  Stand at() const { return at_; }
  bool walking() const { return walking_; }
  int x(Stand stand) const { return standX_[stand]; }
  bool headingRight() const { return dx_ > 0; }

  /// Takes the screen shown for the one the hero is on, without a walk.
  void showScreen(int screen) { screen_ = screen; }
  /// Whether the screen shown has changed; if so, sets off for its stand where a walk can take him there.
  bool follow(int screen);
  /// Sets off: to the centre from either side, out to a side only from the centre; false when he is there
  /// already, is on his way there, or cannot go.
  bool setOff(Stand to);
  /// One frame on, from where the walking part stands: where it stands now. The frame after the last step
  /// puts it on the stand, and ends the walk.
  int step(int x);

 private:
  std::array<int, 3> standX_;
  int speed_;
  int leftScreen_;
  int screen_ = 0;
  Stand at_;
  Stand to_;
  bool walking_ = false;
  int steps_ = 0;
  int stepsTaken_ = 0;
  int dx_ = 0;
};

}  // namespace vorlo
