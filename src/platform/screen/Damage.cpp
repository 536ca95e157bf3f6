/*
 * Works out which boxes of the output must be painted again between two lists of steps. The lists
 * are matched in order, and the reach of each step left unmatched on either side is added as
 * damage. Damage is kept in horizontal strips, where boxes near each other are joined as they come
 * in, and `boxes` then puts pieces from neighbouring strips together again.
 */
#include "platform/screen/Damage.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_map>

#include "platform/graphics/Pixels.h"

namespace platform {
namespace {

/// Boxes in a strip closer than this become one.
constexpr double kJoiningGap = 32;
/// The most cells for matching the changed middles of two lists in the best order. Larger ones are matched
/// greedily, which may find more changed than there are.
constexpr std::size_t kMostCells = 1 << 16;

// Intervals that merely touch do not overlap.
bool overlaps(double a0, double a1, double b0, double b1) { return a0 < b1 && b0 < a1; }

// Equal steps must hash alike, or `matchGreedily` misses them. Fields left out here only cause
// collisions, which its comparison sorts out.
std::size_t hashOf(const Step& step) {
  std::size_t hash = std::hash<std::uint64_t>()(step.serial) ^ step.color * 0x9e3779b9u;
  for (const double value :
       {step.reach.x, step.reach.y, step.reach.width, step.reach.height, step.paint.matrix.a,
        step.paint.matrix.tx, step.paint.matrix.ty, static_cast<double>(step.paint.alpha)})
    hash = hash * 31 + std::hash<double>()(value);
  return hash;
}

/// Matches the two in the longest common sequence, found from the ends backwards.
void matchBest(std::span<const Step> before, std::span<const Step> now, std::span<int> matches, int offset) {
  const std::size_t columns = now.size() + 1;
  // Each cell holds the best match count for the tails from i and j on; the extra row and column
  // stay 0. 16 bits are enough, since within `kMostCells` the shorter list has at most 256 steps.
  std::vector<std::uint16_t> longest((before.size() + 1) * columns);
  for (std::size_t i = before.size(); i-- > 0;) {
    for (std::size_t j = now.size(); j-- > 0;) {
      longest[i * columns + j] = before[i] == now[j]
                                     ? longest[(i + 1) * columns + j + 1] + 1
                                     : std::max(longest[(i + 1) * columns + j], longest[i * columns + j + 1]);
    }
  }
  // Walks forwards along the best counts. From A B C to B C D, A is skipped, B and C match 1 and
  // 2, and D stays unmatched.
  for (std::size_t i = 0, j = 0; i < before.size() && j < now.size();) {
    if (before[i] == now[j]) {
      matches[j++] = static_cast<int>(offset + i++);
    } else if (longest[(i + 1) * columns + j] >= longest[i * columns + j + 1]) {
      ++i;
    } else {
      ++j;
    }
  }
}

/// Matches each step of `now` with the first equal one of `before` after the last match.
void matchGreedily(std::span<const Step> before, std::span<const Step> now, std::span<int> matches,
                   int offset) {
  std::unordered_multimap<std::size_t, std::size_t> places;
  for (std::size_t i = 0; i < before.size(); ++i) places.emplace(hashOf(before[i]), i);
  std::size_t next = 0;
  for (std::size_t j = 0; j < now.size(); ++j) {
    std::size_t found = before.size();
    const auto [from, to] = places.equal_range(hashOf(now[j]));
    for (auto place = from; place != to; ++place) {
      // Equal hashes come in no promised order, so the smallest place is sought. Places before
      // `next` are barred to keep the matches rising: from A B C to C A B only C matches, where
      // the best would be A and B.
      if (place->second >= next && place->second < found && before[place->second] == now[j])
        found = place->second;
    }
    if (found == before.size()) continue;
    matches[j] = static_cast<int>(offset + found);
    next = found + 1;
  }
}

}  // namespace

Damage::Damage(const rt::Rect& output, int stripHeight)
    : output_(output),
      stripHeight_(stripHeight),
      strips_(static_cast<std::size_t>(std::ceil(output.height / stripHeight))) {}

void Damage::add(const rt::Rect& box) {
  // Cutting to the output also keeps the strip numbers below within range.
  const rt::Rect whole = wholePixels(box).intersected(output_);
  if (whole.empty()) return;
  const auto first = static_cast<int>((whole.top() - output_.top()) / stripHeight_);
  // With strips of 64, a box from 60 to 130 below the output's top touches strips 0 to 2, so `end`
  // is 3.
  const auto end = static_cast<int>(std::ceil((whole.bottom() - output_.top()) / stripHeight_));
  for (int strip = first; strip < end; ++strip) {
    const rt::Rect band{output_.x, output_.y + strip * stripHeight_, output_.width,
                        static_cast<double>(stripHeight_)};
    rt::Rect added = whole.intersected(band);
    std::vector<rt::Rect>& boxes = strips_[strip];
    // Joining two may bring a third within reach.
    for (auto near = boxes.begin(); near != boxes.end();) {
      if (overlaps(near->left() - kJoiningGap, near->right() + kJoiningGap, added.left(), added.right())) {
        added = added.united(*near);
        boxes.erase(near);
        // Starts over, as the grown box may now reach one already passed. Boxes left in a strip
        // are thus at least `kJoiningGap` apart sideways: 0 to 10 and 40 to 50 become 0 to 50.
        near = boxes.begin();
      } else {
        ++near;
      }
    }
    boxes.push_back(added);
  }
}

bool Damage::empty() const {
  return std::ranges::all_of(strips_, [](const auto& boxes) { return boxes.empty(); });
}

std::vector<rt::Rect> Damage::boxes() const {
  // `open` holds the boxes from the strip above that may still grow downwards.
  std::vector<rt::Rect> all, open;
  for (const std::vector<rt::Rect>& strip : strips_) {
    std::vector<rt::Rect> continued;
    for (const rt::Rect& box : strip) {
      const auto above = std::ranges::find_if(open, [&](const rt::Rect& each) {
        // Only an exact fit is joined, so the union covers nothing that neither box did.
        return each.left() == box.left() && each.right() == box.right() && each.bottom() == box.top();
      });
      if (above == open.end()) {
        continued.push_back(box);
      } else {
        continued.push_back(above->united(box));
        // Each open box is continued at most once. Those still left after the strip are finished.
        open.erase(above);
      }
    }
    all.insert(all.end(), open.begin(), open.end());
    open = std::move(continued);
  }
  all.insert(all.end(), open.begin(), open.end());
  return all;
}

std::vector<int> matchInOrder(const Steps& before, const Steps& now) {
  // -1 marks a step that has no equal in `before`. The other entries rise, so a step that changes
  // its place in the painting order counts as changed.
  std::vector<int> matches(now.size(), -1);
  std::size_t first = 0, last = 0;
  while (first < std::min(before.size(), now.size()) && before[first] == now[first]) {
    matches[first] = static_cast<int>(first);
    ++first;
  }
  // Leaving out `first` keeps the two ends from sharing a step: from A A to A, the one A is
  // matched at the front and nothing is left for the back.
  while (last < std::min(before.size(), now.size()) - first &&
         before[before.size() - 1 - last] == now[now.size() - 1 - last]) {
    ++last;
    matches[now.size() - last] = static_cast<int>(before.size() - last);
  }
  const auto middle = std::span(before).subspan(first, before.size() - first - last);
  const auto newMiddle = std::span(now).subspan(first, now.size() - first - last);
  const auto middleMatches = std::span(matches).subspan(first, newMiddle.size());
  // Two middles of 256 steps still fit.
  if (middle.size() * newMiddle.size() <= kMostCells) {
    matchBest(middle, newMiddle, middleMatches, static_cast<int>(first));
  } else {
    matchGreedily(middle, newMiddle, middleMatches, static_cast<int>(first));
  }
  return matches;
}

void addChanges(const Steps& before, const Steps& now, const std::vector<int>& matches, Damage& damage) {
  std::vector<bool> kept(before.size());
  for (std::size_t j = 0; j < now.size(); ++j) {
    if (matches[j] < 0) {
      // A moved step equals no old one, so its new place is added here and its old place by the
      // loop below.
      damage.add(now[j].reach);
    } else {
      kept[matches[j]] = true;
    }
  }
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (!kept[i]) damage.add(before[i].reach);
  }
}

void addChanges(const Steps& before, const Steps& now, Damage& damage) {
  addChanges(before, now, matchInOrder(before, now), damage);
}

}  // namespace platform
