#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "runtime/core/Geometry.h"

namespace harness {

class GameSession;

/// Touches the game through pointer events alone, so it fails wherever a player would.
/// After each event it lets the millisecond pass that touch callbacks wait for.
class Finger {
 public:
  explicit Finger(GameSession& game) : game_(game) {}

  void press(rt::Point at);
  void move(rt::Point to);
  void release(rt::Point at);

  /// A press and, one frame later, a release.
  void tap(rt::Point at) { hold(at, 1); }
  void tap(std::string_view path) { hold(path, 1); }
  void hold(rt::Point at, int frames);
  void hold(std::string_view path, int frames) { hold(aimAt(path), frames); }
  /// Drags that item out of the open item bar and lets it go over the part's box.
  void drop(std::string_view itemKey, std::string_view path);
  /// The same over a point of the stage, in the stage's own coordinates.
  void drop(std::string_view itemKey, rt::Point onStage);

  bool canTap(std::string_view path) const;
  std::string whyUntappable(std::string_view path) const;
  /// Where to press that part. Throws `Failure`, saying why, when there is no such point.
  rt::Point aimAt(std::string_view path) const;

 private:
  rt::Point dropPointOn(std::string_view path) const;
  void dragItem(std::string_view itemKey, const std::function<rt::Point()>& target);

  GameSession& game_;
};

}  // namespace harness
