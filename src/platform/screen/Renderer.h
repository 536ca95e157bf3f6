#pragma once

#include "platform/graphics/MaskedStretch.h"
#include "platform/screen/Layers.h"
#include "platform/screen/SpriteCache.h"

namespace platform {

/// Turns a frame's commands into pixels: it plans what goes where, finds what differs from the last plan, and
/// then a few cores paint that again, a strip each, over what stands still and under it.
class Renderer {
 public:
  /// `visible` is the part of the stage that is fitted into the pixels of `output`, with black bars beside it
  /// where their proportions differ.
  Renderer(rt::Rasteriser& rasteriser, const rt::Rect& visible, const rt::Rect& output);

  /// Opaque, and valid until the next is drawn.
  PixelView draw(const rt::DrawList& list);
  /// From now on it paints into those pixels, which keep what it painted from one frame to the next, and
  /// first paints them whole. Without any, it paints into its own.
  void paintInto(PixelView pixels);
  /// The pixels that the last `draw` changed.
  const Damage& changed() const { return changed_; }
  /// The next `draw` paints every pixel.
  void invalidate() { whole_ = true; }
  /// The last drawing, painted whole and afresh: the same pixels, or the renderer is wrong.
  rt::Image paintedWhole() const;

  SpriteCache& sprites() { return sprites_; }
  const rt::Rect& output() const { return output_; }
  /// The pixels that the visible part fills.
  const rt::Rect& picture() const { return picture_; }
  /// From the stage to pixels.
  const rt::Matrix& view() const { return view_; }

 private:
  void paintFirstShown(const rt::DrawList& list);
  void plan(Commands commands, const rt::Rect& clip, Steps& steps);
  void planMasked(const MaskedStretch& stretch, const rt::Rect& clip, Steps& steps);
  void planPicture(const rt::DrawCommand& command, const rt::Rect& clip, Steps& steps);

  rt::Rect output_;
  rt::Matrix view_;
  rt::Rect picture_;
  SpriteCache sprites_;
  rt::Image frame_;  ///< unless it paints into another's
  PixelView target_;
  Steps shown_;
  Damage changed_;
  bool whole_ = true;
  Layers layers_;
  /// Strips painted at once. On fifteen cores, a frame's drawing at the 99th percentile fell from about 7 ms
  /// with four to 4.5 ms with eight.
  Workers workers_{8};
};

}  // namespace platform
