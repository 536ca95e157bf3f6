#pragma once

#include <string>
#include <vector>

#include "runtime/core/Geometry.h"
#include "runtime/core/Signal.h"

namespace rt {
class Clip;
}

namespace vorlo {

enum class StageEvent { EVENT_CLEAR, EVENT_GAMEOVER };

/// What the play scene asks of a stage. A stage is built from (Main&, GameScene&) and calls nothing of the
/// scene before `_start`.
class IFVorloStage {
 public:
  virtual ~IFVorloStage() = default;

  /// The stage as a display object. Its x belongs to the scene, which scrolls it.
  virtual rt::Clip& clip() = 0;

  virtual void _start() = 0;
  /// One step, in every frame without a popup.
  virtual void play_loop() = 0;
  virtual void _remove() = 0;
  /// The bounds of its `display_area` in the scene, which say how many screens wide it is.
  virtual rt::Rect getDisplayArea() = 0;
  /// An item was let go at that point of the scene. True uses it up.
  virtual bool useItem(int itemNo, int x, int y) = 0;

  /// Every frame while that button of the hold pad is down.
  virtual void ctrl_right() {}
  virtual void ctrl_left() {}
  /// The rest of a four-way pad, which no controller of this game sends: every stage leaves them empty.
  virtual void ctrl_up() {}
  virtual void ctrl_down() {}
  virtual void ctrl_ok() {}
  virtual void ctrl_cancel() {}

  /// The frame rate it wants while no popup is up. Only the last stage is asked.
  virtual int STAGE_FPS() const { return 24; }

  /// What a stage promises of itself, which tests hold against the tables and the pictures without playing
  /// every path.
  struct Promises {
    /// The card indices that each ending earns, by the ending's index.
    std::vector<std::vector<int>> gameOverCards, clearCards;
    /// Every item that it may put in the item bar.
    std::vector<std::string> items;
  };
  virtual Promises promises() const = 0;

  /// Emitted once at most, after the ending's cards have been noted with the scene.
  rt::Signal<StageEvent> ended;
};

}  // namespace vorlo
