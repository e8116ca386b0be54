/*
 * Computes the rectangle and transform operations that the header only declares. A transform is
 * handled in two parts, the linear a, b, c, d and the offset tx, ty, which is worked out last.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

double Point::length() const {
  return std::hypot(x, y);
}

Rect Rect::intersection(const Rect& other) const {
  const double left = std::max(x, other.x);
  const double top = std::max(y, other.y);
  // Rectangles that lie apart give size 0, not a negative one: spans 0 to 10 and 20 to 25 give 10
  // - 20, raised to 0.
  return {left, top, std::max(0.0, std::min(right(), other.right()) - left),
          std::max(0.0, std::min(bottom(), other.bottom()) - top)};
}

Rect Rect::united(const Rect& other) const {
  if (isEmpty()) return other;
  if (other.isEmpty()) return *this;
  const double left = std::min(x, other.x);
  const double top = std::min(y, other.y);
  return {left, top, std::max(right(), other.right()) - left,
          std::max(bottom(), other.bottom()) - top};
}

Transform Transform::place(Point position, Point scale, double degrees, Point anchor) {
  const double cos = degrees == 0 ? 1 : std::cos(toRadians(degrees));
  const double sin = degrees == 0 ? 0 : std::sin(toRadians(degrees));
  Transform placed{cos * scale.x, sin * scale.x, -sin * scale.y, cos * scale.y};
  // The offset is still 0 here. With position (100, 50), scale 2 and anchor (10, 10), it becomes
  // (80, 30).
  const Point origin = position - placed.apply(anchor);
  placed.tx = origin.x;
  placed.ty = origin.y;
  return placed;
}

Rect Transform::bounds(const Rect& rect) const {
  const Point center = apply(rect.center());
  // Absolute values make the extents add up whatever the signs: a quarter turn makes 10 by 4 into
  // 4 by 10.
  const double width = std::abs(a * rect.width) + std::abs(c * rect.height);
  const double height = std::abs(b * rect.width) + std::abs(d * rect.height);
  return {center.x - width / 2, center.y - height / 2, width, height};
}

std::optional<Transform> Transform::inverse() const {
  const double determinant = a * d - b * c;
  if (determinant == 0) return std::nullopt;
  Transform back{d / determinant, -b / determinant, -c / determinant, a / determinant};
  // Undoes the offset first, then the linear part.
  const Point origin = back.apply({-tx, -ty});
  back.tx = origin.x;
  back.ty = origin.y;
  return back;
}

double toRadians(double degrees) {
  return degrees * std::numbers::pi / 180;
}
double toDegrees(double radians) {
  return radians * 180 / std::numbers::pi;
}

}  // namespace engine
