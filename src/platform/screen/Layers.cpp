#include "platform/screen/Layers.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace platform {
namespace {

/// Frames that a step stays the same before it counts as standing still. A layer is painted again where a
/// step joins it or leaves it.
constexpr int kStillFrames = 4;
/// Frames that a layer is kept unused, in case the same steps stand still again.
constexpr int kFramesKeptUnused = 48;
/// Each costs a frame's pixels, less the strips where it has no ink.
constexpr std::size_t kMostLayers = 4;
/// A run is kept when painting it takes this share of a pass over the frame more than laying it on.
constexpr double kLeastSaving = 1.0 / 16;

}  // namespace

Layers::Layers(const rt::Rect& output, int stripHeight) : output_(output), stripHeight_(stripHeight) {}

void Layers::follow(const Steps& steps, const std::vector<int>& matches, Workers& workers) {
  std::vector<int> stillFor(steps.size());
  for (std::size_t i = 0; i < steps.size(); ++i)
    stillFor[i] = matches[i] < 0 ? 0 : std::min(stillFor_[matches[i]] + 1, kStillFrames);
  stillFor_ = std::move(stillFor);

  std::vector<Kept*> free;
  for (Kept& kept : kept_) free.push_back(&kept);
  std::vector<Part> runs = runsToKeep(steps);
  for (Part& run : runs) {
    const Steps held(steps.begin() + run.begin, steps.begin() + run.end);
    Kept& kept = layerFor(held, run.begin == 0 ? Layer::Kind::Back : Layer::Kind::Over, free);
    kept.unusedFor = 0;
    if (kept.layer.steps() != held) kept.layer.hold(held, workers);
    run.layer = &kept.layer;
  }
  for (Kept* unused : free) {
    if (++unused->unusedFor > kFramesKeptUnused) unused->layer.clear();
  }

  parts_.clear();
  std::size_t next = 0;
  for (const Part& run : runs) {
    if (run.begin > next) parts_.push_back({next, run.begin});
    parts_.push_back(run);
    next = run.end;
  }
  if (next < steps.size()) parts_.push_back({next, steps.size()});
}

std::vector<Layers::Part> Layers::runsToKeep(const Steps& steps) const {
  struct Run {
    Part part;
    double saving;
  };
  std::vector<Run> runs;
  const double frame = output_.width * output_.height;
  for (std::size_t begin = 0; begin < steps.size();) {
    std::size_t end = begin;
    double cost = 0, area = 0;
    while (end < steps.size() && stillFor_[end] >= kStillFrames) {
      // What it hides costs nothing.
      if (steps[end].hides(output_)) cost = area = 0;
      cost += steps[end].cost();
      area += steps[end].reach.width * steps[end].reach.height;
      ++end;
    }
    // A back is copied; any other is laid over, about as dear as painting a box.
    const double saving = cost - std::min(area, frame) / (begin == 0 ? 2 : 1);
    if (end > begin + 1 && saving >= kLeastSaving * frame) runs.push_back({{begin, end}, saving});
    begin = std::max(begin + 1, end);
  }
  // The dearest first, then back to front again.
  std::ranges::stable_sort(runs, std::greater(), &Run::saving);
  if (runs.size() > kMostLayers) runs.resize(kMostLayers);
  std::vector<Part> parts;
  for (const Run& run : runs) parts.push_back(run.part);
  std::ranges::sort(parts, {}, &Part::begin);
  return parts;
}

Layers::Kept& Layers::layerFor(const Steps& run, Layer::Kind kind, std::vector<Kept*>& free) {
  // Most steps in common, since a layer is painted again where its steps differ.
  const auto shared = [&](const Kept* kept) {
    if (kept->layer.kind() != kind || kept->layer.isEmpty()) return std::size_t{0};
    const std::vector<int> matches = matchInOrder(kept->layer.steps(), run);
    return static_cast<std::size_t>(std::ranges::count_if(matches, [](int match) { return match >= 0; }));
  };
  auto best = std::ranges::max_element(free, {}, shared);
  if (best == free.end() || (shared(*best) == 0 && kept_.size() < kMostLayers + 1)) {
    return kept_.emplace_back(Layer(kind, output_, stripHeight_));
  }
  Kept& chosen = **best;
  free.erase(best);
  if (chosen.layer.kind() != kind) chosen.layer = Layer(kind, output_, stripHeight_);
  return chosen;
}

void Layers::paint(const Steps& steps, PixelView frame, const rt::Rect& box) const {
  // Nothing is painted beneath a layer where it hides whole cells: the box goes in runs of cells hidden
  // alike.
  std::vector<std::size_t> lowest;
  for (std::size_t part = parts_.size(); part-- > 1;) {
    if (!parts_[part].layer) continue;
    const std::vector<bool> hidden = parts_[part].layer->hiddenColumns(box);
    lowest.resize(hidden.size());
    for (std::size_t column = 0; column < hidden.size(); ++column) {
      if (hidden[column] && lowest[column] == 0) lowest[column] = part;
    }
  }
  if (lowest.empty()) return paintFrom(0, steps, frame, box);
  const double cells = output_.x + std::floor((box.x - output_.x) / Layer::kCellWidth) * Layer::kCellWidth;
  for (std::size_t column = 0; column < lowest.size();) {
    std::size_t end = column;
    while (end < lowest.size() && lowest[end] == lowest[column]) ++end;
    const double left = std::max(box.x, cells + column * Layer::kCellWidth);
    const double right = std::min(box.right(), cells + end * Layer::kCellWidth);
    paintFrom(lowest[column], steps, frame, {left, box.y, right - left, box.height});
    column = end;
  }
}

void Layers::paintFrom(std::size_t lowest, const Steps& steps, PixelView frame, const rt::Rect& box) const {
  // From the last part that hides the box, and within it from its last step that does.
  std::size_t part = parts_.size(), first = 0;
  while (part-- > lowest) {
    const Part& each = parts_[part];
    if (each.layer) {
      if (part > lowest && !each.layer->hides(box)) continue;
      first = each.begin;
      break;
    }
    first = each.end;
    while (first > each.begin && !steps[first - 1].hides(box)) --first;
    if (first > each.begin) {
      --first;
      break;
    }
    if (part == lowest) break;
  }
  const Painter painter(frame, box);
  for (; part < parts_.size(); ++part) {
    const Part& each = parts_[part];
    if (each.layer) {
      each.layer->paint(frame, box, std::span(steps).subspan(each.begin, each.end - each.begin));
    } else {
      for (std::size_t i = std::max(first, each.begin); i < each.end; ++i) steps[i].draw(painter);
    }
  }
}

}  // namespace platform
