/*
 * Finds the longest run of equal columns and of equal rows in an image and copies the image
 * without most of them. Each Fold remembers what was left out, and its stops cut the side into
 * three pieces. Drawing pairs the stops of the whole with those of what is kept, so that one
 * stored line stretches over all that was removed.
 */
#include "platform/screen/Folding.h"

#include <algorithm>
#include <bit>

namespace platform {
namespace {

constexpr int kLinesKept = 3;  // the middle one is stretched; its neighbours keep the filter inside the run
constexpr int kFewestRemoved = 16;

// `repeats[i]` says that line i equals the one before it.
Fold longestRun(const std::vector<char>& repeats) {
  const int length = static_cast<int>(repeats.size());
  Fold fold{length};
  for (int line = 1, start = 0; line < length; ++line) {
    if (!repeats[line]) start = line;
    const int spare = line - start + 1 - kLinesKept;
    if (spare >= kFewestRemoved && spare > fold.removed) fold = {length, start + 2, spare};
  }
  if (fold.removed > 0 && std::has_single_bit<unsigned>(fold.kept())) --fold.removed;  // see `withMargin`
  return fold;
}

std::array<float, 4> stops(int from, int to, int length) {
  const auto whole = static_cast<float>(length);
  return {0, static_cast<float>(from) / whole, static_cast<float>(to) / whole, 1};
}

}  // namespace

std::array<float, 4> Fold::stopsInWhole() const {
  return removed > 0 ? stops(at - 1, at + removed, length) : std::array<float, 4>{0, 1, 1, 1};
}

std::array<float, 4> Fold::stopsInKept() const {
  return removed > 0 ? stops(at - 1, at, kept()) : stopsInWhole();
}

FoldedImage unfolded(rt::Image image) { return {{image.width}, {image.height}, std::move(image)}; }

FoldedImage folded(const rt::Image& whole) {
  const auto row = [&](std::ptrdiff_t y) { return whole.pixels.begin() + y * whole.width; };
  std::vector<char> columnRepeats(whole.width, true), rowRepeats(whole.height);
  for (int y = 0; y < whole.height; ++y) {
    rowRepeats[y] = y > 0 && std::equal(row(y - 1), row(y), row(y));
    // A row equal to the last one would only repeat the same comparisons of columns.
    if (rowRepeats[y]) continue;
    const auto pixels = row(y);
    for (int x = 1; x < whole.width; ++x) columnRepeats[x] &= pixels[x] == pixels[x - 1];
  }
  const Fold across = longestRun(columnRepeats), down = longestRun(rowRepeats);

  rt::Image image{.width = across.kept(), .height = down.kept()};
  image.pixels.reserve(static_cast<std::size_t>(image.width) * image.height);
  for (int y = 0; y < image.height; ++y) {
    const auto pixels = row(y < down.at ? y : y + down.removed);
    image.pixels.insert(image.pixels.end(), pixels, pixels + across.at);
    image.pixels.insert(image.pixels.end(), pixels + across.at + across.removed, pixels + whole.width);
  }
  return {across, down, std::move(image)};
}

}  // namespace platform
