#pragma once

#include <vector>

#include "platform/screen/Painter.h"

namespace platform {

struct Step;
using Steps = std::vector<Step>;

/// One thing that a frame paints, back to front: a sprite, a masked stretch, or else a plain box.
struct Step {
  rt::Rect reach;  ///< the pixels it may touch
  rt::Paint paint;
  rt::Rgb color = 0;
  /// Valid for the frame that planned it. Steps of an older frame are told apart by the serial alone.
  const Sprite* sprite = nullptr;
  std::uint64_t serial = 0;
  Steps content, mask;

  /// Nothing behind it shows in that box.
  bool hides(const rt::Rect& box) const;
  /// About how long it takes to paint, in passes over its reach.
  double cost() const;
  void draw(const Painter& whole) const;
  /// Paints the same pixels as the other, whichever frame planned it.
  bool operator==(const Step& other) const;

  /// From the last that hides the painter's whole clip.
  static void drawAll(const Steps& steps, const Painter& painter);
  static rt::Image layerOf(const Steps& steps, const rt::Rect& box);
};

}  // namespace platform
