#pragma once

#include <deque>

#include "runtime/assets/ClipData.h"
#include "runtime/assets/Rig.h"

namespace rt {

/// What one puppet part does on each frame of its span, and the pieces it is drawn with.
struct Performance {
  struct Piece {
    int bone = 0;
    PicturePtr picture;  ///< none for an empty slot
    bool flip = false;

    bool operator==(const Piece&) const = default;
  };
  /// Back to front.
  using Pieces = std::vector<Piece>;
  struct Outfit {
    std::shared_ptr<const Pieces> awake, blinking;
  };
  /// An outfit for each pose of a motion.
  using Costume = std::vector<Outfit>;

  struct Frame {
    MotionPtr from, to;
    double blend = 0;
    int fromClock = 0;  ///< frames since `from` began
    int toClock = 0;    ///< until `to` begins, negative, so that a cycle arrives on its first pose
    const Costume* costume = nullptr;  ///< of the nearer motion
    bool frozen = false;
    const Turns* turns = nullptr;  ///< of the way to `to`

    bool nearerTo() const { return blend >= 0.5; }
  };

  const Rig* rig = nullptr;
  PerFrame<Frame> frames;
  std::map<int, Turns> turns;  ///< of each tween, by the frame it arrives on
  std::deque<Costume> costumes;
  /// Every piece that the costumes show, once each: the screen asks for them whenever the tree is listed.
  std::vector<PicturePtr> pictures;
};

}  // namespace rt
