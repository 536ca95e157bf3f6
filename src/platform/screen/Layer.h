#pragma once

#include <span>

#include "platform/screen/Damage.h"
#include "platform/screen/Workers.h"

namespace platform {

/// The finished pixels of a run of steps that stand still, so that the frames in which the steps around them
/// move need not paint them again. A back layer holds the first steps of a frame; any other holds its steps
/// painted over nothing, to be laid over what lies beneath them, and keeps pixels only in the strips where it
/// has ink.
///
/// Laid over, such a layer's pixel comes out as its steps would paint it only where one of them alone reaches
/// or where one hides all that lies below: elsewhere two translucent steps would be blended in another order,
/// and might come out a level or two away. There its steps are painted again.
class Layer {
 public:
  enum class Kind { Back, Over };

  /// `stripHeight` is a whole number of cells.
  Layer(Kind kind, const rt::Rect& output, int stripHeight);

  /// Makes its pixels those of `steps`, painting them again only where they differ from the steps held.
  void hold(const Steps& steps, Workers& workers);
  Kind kind() const { return kind_; }
  const Steps& steps() const { return held_; }
  bool isEmpty() const { return held_.empty(); }
  /// Lets go of its pixels.
  void clear();

  /// Its pixels in that box, laid over the frame's unless it is a back. `steps` equal those held and are of
  /// this frame.
  void paint(PixelView frame, const rt::Rect& box, std::span<const Step> steps) const;
  /// Nothing of the frame shows through it in that box.
  bool hides(const rt::Rect& box) const;
  /// Of each column of cells that the box meets, from the left, whether nothing shows through it there.
  std::vector<bool> hiddenColumns(const rt::Rect& box) const;

  static constexpr int kCellWidth = 16, kCellHeight = 8;

 private:
  /// How a cell is laid over the frame.
  enum class Cover : std::uint8_t { Clear, Opaque, OneStep, Steps };

  /// The cells that the box touches, whole: their cover is known only of all their pixels.
  rt::Rect cellsAround(const rt::Rect& box) const;
  void repaint(const Steps& steps, const rt::Rect& cells);
  Cover coverOf(const Steps& steps, const rt::Rect& cell) const;
  int stripOf(double y) const { return static_cast<int>((y - output_.y) / stripHeight_); }
  Row row(int y, int left, int width) const;
  Cover& coverAt(int x, int y) {
    return cover_[((y - top_) / kCellHeight) * columns_ + (x - left_) / kCellWidth];
  }
  Cover coverAt(int x, int y) const {
    return cover_[((y - top_) / kCellHeight) * columns_ + (x - left_) / kCellWidth];
  }

  Kind kind_;
  rt::Rect output_;
  int stripHeight_, left_, top_, columns_;
  Steps held_;
  /// Empty where a strip has no ink.
  std::vector<rt::Image> strips_;
  std::vector<Cover> cover_;
};

}  // namespace platform
