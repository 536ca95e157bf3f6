/*
 * Does the arithmetic of boxes and affine transforms that is too long for the header. Boxes are
 * combined through their edges and turned back into position and size by `between`.
 */
#include "runtime/core/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt {
namespace {

// Sizes come out negative when the edges are crossed; `intersected` relies on that.
Rect between(double left, double top, double right, double bottom) {
  return {left, top, right - left, bottom - top};
}

}  // namespace

Rect Rect::united(const Rect& other) const {
  // Both sizes must be zero: a line, flat in one direction, still widens the result, though
  // `empty` is true for it.
  if (width == 0 && height == 0) return other;
  if (other.width == 0 && other.height == 0) return *this;
  return between(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                 std::max(bottom(), other.bottom()));
}

Rect Rect::intersected(const Rect& other) const {
  const Rect overlap = between(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                               std::min(bottom(), other.bottom()));
  // Boxes that are apart or merely touch give a negative or zero size, which becomes the plain
  // empty box at the origin.
  return overlap.empty() ? Rect{} : overlap;
}

Matrix Matrix::placement(Point position, double degrees, double sx, double sy) {
  // Without a turn the sine and cosine can be left out.
  if (degrees == 0) return {sx, 0, 0, sy, position.x, position.y};
  const double radians = degrees * std::numbers::pi / 180;
  const double cos = std::cos(radians), sin = std::sin(radians);
  return {cos * sx, sin * sx, -sin * sy, cos * sy, position.x, position.y};
}

// Maps one corner and the two edges that leave it; an edge that points left or up pulls the corner
// along. Mirrored by a = -1, a box from 0 to 10 has across.x = -10, so it starts at -10 and is 10
// wide.
Rect Matrix::map(const Rect& box) const {
  const Point corner = map(Point{box.x, box.y});
  const Point across{a * box.width, b * box.width}, down{c * box.height, d * box.height};
  return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
          corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
          std::abs(across.y) + std::abs(down.y)};
}

// `0 - tx` yields a plain 0 for a zero offset, where `-tx` would yield a negative zero.
Matrix Matrix::inverted() const {
  // Most parts are only moved, and hit tests invert the matrix of each part they pass.
  if (a == 1 && b == 0 && c == 0 && d == 1) return {1, 0, 0, 1, 0 - tx, 0 - ty};
  if (!invertible()) return {};
  const double det = a * d - b * c;
  return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

// The columns (a, b) and (c, d) are where the unit steps along x and y land, so their lengths are
// the two magnifications.
double Matrix::magnification() const { return std::sqrt(std::max(a * a + b * b, c * c + d * d)); }

}  // namespace rt
