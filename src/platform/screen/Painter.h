#pragma once

#include <vector>

#include "platform/graphics/Blending.h"
#include "platform/graphics/Pixels.h"
#include "platform/screen/Sprite.h"

namespace platform {

/// Draws over the pixels of an image, and only inside a box of them.
class Painter {
 public:
  Painter(PixelView target, const rt::Rect& clip);

  const rt::Rect& clip() const { return clip_; }
  Painter within(const rt::Rect& box) const { return {target_, box.intersected(clip_)}; }

  /// Fills the whole clip. The paint's matrix is not used.
  void fill(rt::Rgb color, const rt::Paint& paint) const;
  /// The paint's matrix leads from the sprite's texels to pixels. Each row is walked from the pixel at
  /// `fromX` on, however much of it the clip leaves out, so that a pixel comes out the same in any clip.
  void draw(const Sprite& sprite, const rt::Paint& paint, int fromX) const;
  /// Both images are the size of the clip.
  void drawThrough(rt::Image content, const rt::Image& mask) const;

 private:
  /// The clip's part of that row.
  Row row(int y) const;
  /// Pixels to work in, kept from one call to the next: a frame draws hundreds of sprites into each strip.
  Row scratch(std::size_t size) const;

  PixelView target_;
  rt::Rect clip_;
  int left_, top_, width_, bottom_;
  mutable std::vector<std::uint32_t> scratch_;
};

}  // namespace platform
