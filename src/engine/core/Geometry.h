// Points, rectangles and affine transforms. Lengths are design pixels unless said otherwise, x
// grows to the right, y grows downwards, and angles are degrees, clockwise.
#pragma once

#include <cstdint>
#include <optional>

namespace engine {

/// 0xRRGGBB.
using Color = std::uint32_t;
constexpr Color black = 0x000000;
constexpr Color white = 0xffffff;

struct Point {
  double x = 0;
  double y = 0;

  friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
  friend constexpr bool operator==(Point, Point) = default;
  double length() const;
};

struct Size {
  double width = 0;
  double height = 0;

  friend constexpr bool operator==(Size, Size) = default;
};

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }

  constexpr double right() const { return x + width; }
  constexpr double bottom() const { return y + height; }
  constexpr Point center() const { return {x + width / 2, y + height / 2}; }
  constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
  constexpr bool contains(Point p) const {
    return p.x >= x && p.x < right() && p.y >= y && p.y < bottom();
  }
  Rect intersection(const Rect& other) const;
  /// The smallest rectangle around both; an empty one does not count.
  Rect united(const Rect& other) const;

  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// Takes (x, y) to (a·x + c·y + tx, b·x + d·y + ty).
struct Transform {
  double a = 1;
  double b = 0;
  double c = 0;
  double d = 1;
  double tx = 0;
  double ty = 0;

  /// Scales and turns about `anchor`, then puts the anchor at `position`.
  static Transform place(Point position, Point scale = {1, 1}, double degrees = 0,
                         Point anchor = {});

  constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  /// The upright box around the transformed rectangle.
  Rect bounds(const Rect& rect) const;
  /// None when the transform squashes the plane flat.
  std::optional<Transform> inverse() const;

  /// First `inner`, then `outer`.
  friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
    const Point origin = outer.apply({inner.tx, inner.ty});
    return {outer.a * inner.a + outer.c * inner.b,
            outer.b * inner.a + outer.d * inner.b,
            outer.a * inner.c + outer.c * inner.d,
            outer.b * inner.c + outer.d * inner.d,
            origin.x,
            origin.y};
  }
};

double toRadians(double degrees);
double toDegrees(double radians);

}  // namespace engine
