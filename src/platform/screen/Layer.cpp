/*
 * Keeps the painted pixels of a list of steps in strips, and for each cell a cover that says how
 * those pixels may be put on a frame. `hold` compares the new steps with the held ones and has
 * `repaint` redo whole cells on the workers, one strip to a task, with their covers from
 * `coverOf`. `paint` goes by the cover to skip, copy, blend or draw the steps anew, and
 * `hiddenColumns` to tell where nothing beneath shows. A back does without covers and is copied as
 * it is.
 */
#include "platform/screen/Layer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/graphics/Pixels.h"

namespace platform {

Layer::Layer(Kind kind, const rt::Rect& output, int stripHeight)
    : kind_(kind),
      output_(output),
      stripHeight_(stripHeight),
      left_(static_cast<int>(output.x)),
      top_(static_cast<int>(output.y)),
      columns_(static_cast<int>(std::ceil(output.width / kCellWidth))) {
  // Otherwise two strips' threads would share a cell.
  if (stripHeight % kCellHeight != 0) throw std::invalid_argument("strips of part cells");
}

void Layer::hold(const Steps& steps, Workers& workers) {
  Damage changed(output_, stripHeight_);
  // No strips means a first call or one after `clear`: there is nothing to compare with, so the
  // reach of every step counts as changed.
  if (strips_.empty()) {
    strips_.resize(changed.strips());
    cover_.assign(columns_ * changed.strips() * (stripHeight_ / kCellHeight), Cover::Clear);
    for (const Step& step : steps) changed.add(step.reach);
  } else {
    addChanges(held_, steps, changed);
  }
  // Here rather than on the painting threads, which would each keep what they freed.
  std::vector<int> touched;
  for (int strip = 0; strip < changed.strips(); ++strip) {
    if (changed.in(strip).empty()) continue;
    touched.push_back(strip);
    if (strips_[strip].pixels.empty())
      strips_[strip] = blankImage(
          {output_.x, output_.y + strip * stripHeight_, output_.width, static_cast<double>(stripHeight_)});
  }
  // Cells do not straddle strips, so no two tasks write the same pixel or cover. Boxes of one
  // strip may widen into the same cell, which is then painted twice in turn with the same result.
  workers.run(touched.size(), [&](std::size_t index) {
    for (const rt::Rect& box : changed.in(touched[index])) repaint(steps, cellsAround(box));
  });
  for (const int strip : touched) {
    const auto first = cover_.begin() + strip * (stripHeight_ / kCellHeight) * columns_;
    // `paint` skips clear cells, so it does not miss the pixels of a strip without ink. A back
    // must be left out here, since its covers stay at Clear whatever it holds.
    if (kind_ == Kind::Over && std::all_of(first, first + (stripHeight_ / kCellHeight) * columns_,
                                           [](Cover cover) { return cover == Cover::Clear; }))
      strips_[strip] = {};
  }
  held_ = steps;
}

void Layer::clear() {
  held_.clear();
  strips_.clear();
  cover_.clear();
}

// With the output at 0, 0, a box from x 20 to 35 and y 3 to 9 becomes 16 to 48 and 0 to 16, less
// what lies beyond the output.
rt::Rect Layer::cellsAround(const rt::Rect& box) const {
  const double left = left_ + std::floor((box.x - left_) / kCellWidth) * kCellWidth;
  const double top = top_ + std::floor((box.y - top_) / kCellHeight) * kCellHeight;
  const double right = left_ + std::ceil((box.right() - left_) / kCellWidth) * kCellWidth;
  const double bottom = top_ + std::ceil((box.bottom() - top_) / kCellHeight) * kCellHeight;
  return rt::Rect(left, top, right - left, bottom - top).intersected(output_);
}

void Layer::repaint(const Steps& steps, const rt::Rect& box) {
  const auto left = static_cast<int>(box.x), width = static_cast<int>(box.width);
  // Steps blend with what is there, so the old pixels must go first.
  for (auto y = static_cast<int>(box.y); y < box.bottom(); ++y) std::ranges::fill(row(y, left, width), 0);
  Step::drawAll(steps, Painter(strips_[stripOf(box.y)], box));
  if (kind_ == Kind::Back) return;

  Steps reaching;
  for (const Step& step : steps) {
    if (!step.reach.intersected(box).empty()) reaching.push_back(step);
  }
  for (auto y = static_cast<int>(box.y); y < box.bottom(); y += kCellHeight) {
    for (auto x = left; x < box.right(); x += kCellWidth)
      coverAt(x, y) = coverOf(reaching, rt::Rect(x, y, kCellWidth, kCellHeight).intersected(output_));
  }
}

Layer::Cover Layer::coverOf(const Steps& steps, const rt::Rect& cell) const {
  bool inked = false;
  for (auto y = static_cast<int>(cell.y); y < cell.bottom() && !inked; ++y) {
    for (const std::uint32_t pixel : row(y, static_cast<int>(cell.x), static_cast<int>(cell.width)))
      inked |= pixel != 0;
  }
  if (!inked) return Cover::Clear;
  int reaching = 0;
  for (const Step& step : steps) {
    // The hiding step may lie anywhere in the list: what is above it was blended with it in the
    // layer already, so the cell can be copied.
    if (step.hides(cell)) return Cover::Opaque;
    reaching += !step.reach.intersected(cell).empty();
  }
  return reaching == 1 ? Cover::OneStep : Cover::Steps;
}

Row Layer::row(int y, int left, int width) const {
  const rt::Image& strip = strips_[stripOf(y)];
  // Written only by the layer's own painters, each in a strip of its own.
  auto* pixels = const_cast<std::uint32_t*>(strip.pixels.data());
  return {pixels + static_cast<std::size_t>(y - strip.top) * strip.width + (left - strip.left),
          static_cast<std::size_t>(width)};
}

void Layer::paint(PixelView frame, const rt::Rect& box, std::span<const Step> steps) const {
  const auto layRows = [&](int top, int bottom, int from, int to, bool over) {
    for (int y = top; y < bottom; ++y) {
      const Row own = row(y, from, to - from);
      const Row target(frame.row(y) + from, own.size());
      if (over) {
        layOver(target, own.data());
      } else {
        std::ranges::copy(own, target.begin());
      }
    }
  };
  const auto left = static_cast<int>(box.x), right = static_cast<int>(box.right());
  if (kind_ == Kind::Back)
    return layRows(static_cast<int>(box.y), static_cast<int>(box.bottom()), left, right, false);

  // Cell row by cell row, in runs of cells that are laid on alike.
  for (auto top = static_cast<int>(box.y); top < box.bottom();) {
    const int bottom =
        std::min(static_cast<int>(box.bottom()), top_ + ((top - top_) / kCellHeight + 1) * kCellHeight);
    for (int x = left; x < right;) {
      const Cover cover = coverAt(x, top);
      int end = std::min(right, left_ + ((x - left_) / kCellWidth + 1) * kCellWidth);
      while (end < right && coverAt(end, top) == cover) end = std::min(right, end + kCellWidth);
      if (cover == Cover::Steps) {
        // Clipped to the run, so that translucent steps do not blend twice into the cells beside
        // it.
        const Painter painter(frame, rt::Rect(x, top, end - x, bottom - top));
        for (const Step& step : steps) step.draw(painter);
      } else if (cover != Cover::Clear) {
        layRows(top, bottom, x, end, cover == Cover::OneStep);
      }
      x = end;
    }
    top = bottom;
  }
}

bool Layer::hides(const rt::Rect& box) const {
  const std::vector<bool> hidden = hiddenColumns(box);
  return std::ranges::all_of(hidden, [](bool each) { return each; });
}

std::vector<bool> Layer::hiddenColumns(const rt::Rect& box) const {
  const auto column = [&](double x) { return (static_cast<int>(x) - left_) / kCellWidth; };
  const auto cellRow = [&](double y) { return (static_cast<int>(y) - top_) / kCellHeight; };
  // The last pixel counts, not the edge after it: x 16 to 48 meets columns 1 and 2, not 3.
  std::vector<bool> hidden(column(box.right() - 1) - column(box.x) + 1, true);
  if (kind_ == Kind::Back) return hidden;
  for (int row = cellRow(box.y); row <= cellRow(box.bottom() - 1); ++row) {
    for (std::size_t each = 0; each < hidden.size(); ++each)
      hidden[each] = hidden[each] && cover_[row * columns_ + column(box.x) + each] == Cover::Opaque;
  }
  return hidden;
}

}  // namespace platform
