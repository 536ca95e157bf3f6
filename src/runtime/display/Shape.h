#pragma once

#include "runtime/display/Clip.h"

namespace rt {

/// One picture. It is a clip so that code need not care whether a part is a still or an animation.
class Shape : public Clip {
 public:
  /// A picture that is not `inked` has bounds and takes presses, but draws nothing.
  explicit Shape(PicturePtr picture, bool inked = true) : picture_(std::move(picture)), inked_(inked) {}
  /// A filled rectangle.
  Shape(const Rect& box, Rgb color);

  Rect boundsUnder(const Matrix& matrix) const override;
  bool covers(Point point) const override;
  void recordContent(DrawRecorder& out, const Paint& paint) const override;
  void listPictures(std::vector<PictureUse>& uses, double scale) const override;

 protected:
  Hit hitContent(Point point) override;
  void follow(const PartData& part, int frame) override;

 private:
  PicturePtr picture_;
  bool inked_ = true;
};

}  // namespace rt
