#pragma once

namespace rt {

struct Point {
  double x = 0;
  double y = 0;

  friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  bool operator==(const Point&) const = default;
};

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  double left() const { return x; }
  double top() const { return y; }
  double right() const { return x + width; }
  double bottom() const { return y + height; }
  Point center() const { return {x + width / 2, y + height / 2}; }
  bool empty() const { return width <= 0 || height <= 0; }
  bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }

  /// The smallest box around both. A box of no size at all adds nothing.
  Rect united(const Rect& other) const;
  Rect intersected(const Rect& other) const;
  bool operator==(const Rect&) const = default;
};

/// An affine transform: x' = a x + c y + tx, y' = b x + d y + ty. Angles are clockwise degrees.
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  /// Scales, then turns, then moves.
  static Matrix placement(Point position, double degrees, double sx, double sy);

  /// `inner` applies first.
  Matrix operator*(const Matrix& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }
  Point map(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  /// The box around the transformed box.
  Rect map(const Rect& box) const;
  bool invertible() const { return a * d - b * c != 0; }
  /// A flattened transform has no inverse and answers the identity.
  Matrix inverted() const;
  /// The greater of the two axes' magnifications.
  double magnification() const;
  bool operator==(const Matrix&) const = default;
};

}  // namespace rt
