#include "harness/Aim.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "runtime/Runtime.h"

namespace harness {
namespace {

enum class Quality { Miss, ThroughChild, OnEdge, Good };

/// How far a button may move or shrink between the press and the release.
constexpr double kMargin = 6;

double distance(rt::Point a, rt::Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

Quality reach(const rt::DisplayObject& part, rt::Point point) {
  Quality quality = Quality::OnEdge;
  for (const rt::DisplayObject* at = rt::Runtime::current().pointer().targetAt(point); at;
       at = at->parent()) {
    if (at == &part) return quality;
    if (at->pressed.hasListeners() || at->released.hasListeners()) quality = Quality::ThroughChild;
  }
  return Quality::Miss;
}

Quality rate(const rt::DisplayObject& part, rt::Point point) {
  const Quality quality = reach(part, point);
  if (quality != Quality::OnEdge) return quality;
  constexpr std::array<rt::Point, 4> around{{{-kMargin, 0}, {kMargin, 0}, {0, -kMargin}, {0, kMargin}}};
  const auto holds = [&](rt::Point offset) { return reach(part, point + offset) == quality; };
  return std::ranges::all_of(around, holds) ? Quality::Good : quality;
}

/// Keeps the best of the points it is shown.
class Search {
 public:
  Search(const rt::DisplayObject& part, const rt::Rect& screen) : part_(part), screen_(screen) {}

  /// Tries the middles of `cells` by `cells` cells over the object, the inner ones first.
  void tryGrid(const rt::DisplayObject& object, int cells) {
    if (quality_ == Quality::Good) return;
    const rt::Rect box = object.globalBounds().intersected(screen_);
    if (box.empty()) return;
    for (int row = 0; row < cells; ++row) {
      for (int column = 0; column < cells && quality_ != Quality::Good; ++column) {
        tryPoint({box.x + box.width * share(column, cells), box.y + box.height * share(row, cells)});
      }
    }
  }

  const std::optional<rt::Point>& best() const { return best_; }

 private:
  /// A half, then alternately further and further to either side. `cells` is odd.
  static double share(int index, int cells) {
    return 0.5 + (index % 2 ? -1.0 : 1.0) * ((index + 1) / 2) / cells;
  }

  void tryPoint(rt::Point point) {
    const Quality quality = rate(part_, point);
    if (quality <= quality_) return;
    quality_ = quality;
    best_ = point;
  }

  const rt::DisplayObject& part_;
  rt::Rect screen_;
  Quality quality_ = Quality::Miss;
  std::optional<rt::Point> best_;
};

struct Span {
  double low, high;
};

/// Along one axis: the middle, and the whole numbers just inside `span` and just outside each of `others`.
std::vector<double> candidates(Span span, const std::vector<Span>& others) {
  std::vector<double> values{std::round((span.low + span.high) / 2), std::ceil(span.low) + 1,
                             std::floor(span.high) - 1};
  for (const Span& other : others) {
    values.push_back(std::floor(other.low) - 2);
    values.push_back(std::ceil(other.high) + 2);
  }
  std::erase_if(values, [&](double value) { return value < span.low || value > span.high; });
  return values;
}

}  // namespace

std::optional<rt::Point> findTapPoint(const rt::DisplayObject& part, const rt::Rect& screen) {
  if (!part.shown()) return {};
  // Waiting for a part to be tappable asks every frame, and a search that misses tries a thousand points.
  for (const rt::Container* above = part.parent(); above; above = above->parent()) {
    if (!above->passesTouches()) return {};
  }
  Search search(part, screen);
  for (const int cells : {1, 5, 15}) search.tryGrid(part, cells);
  // What takes the presses may be a small piece of a wide clip.
  for (const rt::DisplayObject* piece : treeOf(part)) search.tryGrid(*piece, 3);
  search.tryGrid(part, 31);
  return search.best();
}

std::optional<rt::Point> findDropPoint(const rt::Rect& box, const std::vector<rt::Rect>& others) {
  if (box.empty()) return {};
  std::vector<Span> across, down;
  for (const rt::Rect& other : others) {
    across.push_back({other.left(), other.right()});
    down.push_back({other.top(), other.bottom()});
  }
  std::vector<rt::Point> points;
  for (const double x : candidates({box.left(), box.right()}, across)) {
    for (const double y : candidates({box.top(), box.bottom()}, down)) points.push_back({x, y});
  }
  if (points.empty()) return {};

  return std::ranges::min(points, {}, [&](rt::Point point) {
    // A stage counts a zone's edges in, after cutting them to whole numbers.
    const auto takes = [&](const rt::Rect& zone) {
      return rt::Rect{zone.x - 1, zone.y - 1, zone.width + 2, zone.height + 2}.contains(point);
    };
    return std::pair(std::ranges::count_if(others, takes), distance(point, box.center()));
  });
}

std::vector<const rt::DisplayObject*> treeOf(const rt::DisplayObject& root) {
  std::vector<const rt::DisplayObject*> objects{&root};
  for (std::size_t next = 0; next < objects.size(); ++next) {
    if (const auto* container = dynamic_cast<const rt::Container*>(objects[next])) {
      for (const auto& child : container->children()) objects.push_back(child.get());
    }
  }
  return objects;
}

}  // namespace harness
