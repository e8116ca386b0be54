/*
 * Ear clipping: the outline is first put in clockwise order, which the sign tests in `Corner` rely
 * on, and then shrinks in a loop. Each pass drops a corner that is too flat, hands over the rest
 * once it is convex and small enough, or cuts one triangle off at an ear. Every pass removes a
 * corner or leaves the loop, so it ends for any input.
 */
#include "engine/physics/Outline.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {
namespace {

constexpr std::size_t mostCorners = 8;
constexpr double thinnestPixels = 0.5;

/// Twice the triangle's area; positive when it runs clockwise on the screen.
double turn(Point a, Point b, Point c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// A corner of an outline, with its two neighbours.
struct Corner {
  Point before, tip, after;

  Corner(const Outline& outline, std::size_t index)
      : before(outline[(index + outline.size() - 1) % outline.size()]),
        tip(outline[index]),
        after(outline[(index + 1) % outline.size()]) {}

  bool isSliver() const {
    // Twice the area divided by the longest side is the triangle's height, so this compares the
    // height with `thinnestPixels`. Corners (0,0), (10,0.4), (20,0) give 8 <= 0.5 * 20, a sliver.
    // Two equal neighbours give 0 <= 0 and also count.
    const double longest =
        std::max({(tip - before).length(), (after - tip).length(), (before - after).length()});
    return std::abs(turn(before, tip, after)) <= thinnestPixels * longest;
  }

  /// Whether it sticks out of a clockwise outline, and can be cut off without cutting into it.
  bool isEarOf(const Outline& outline) const {
    // Points equal to a corner are skipped, as an outline may touch itself there; a point on an
    // edge counts as inside and prevents the cut.
    return turn(before, tip, after) > 0 && std::ranges::none_of(outline, [&](Point p) {
             return p != before && p != tip && p != after && turn(before, tip, p) >= 0 &&
                    turn(tip, after, p) >= 0 && turn(after, before, p) >= 0;
           });
  }
};

template <typename Test>
std::optional<std::size_t> findCorner(const Outline& outline, Test test) {
  for (std::size_t i = 0; i < outline.size(); ++i) {
    if (test(Corner(outline, i))) return i;
  }
  return std::nullopt;
}

void cutOff(Outline& outline, std::size_t corner) {
  outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(corner));
}

void makeClockwise(Outline& outline) {
  double area = 0;
  for (std::size_t i = 2; i < outline.size(); ++i) {
    area += turn(outline[0], outline[i - 1], outline[i]);
  }
  if (area < 0) std::ranges::reverse(outline);
}

}  // namespace

std::vector<Outline> convexPieces(Outline outline) {
  const auto isSliver = [](const Corner& corner) { return corner.isSliver(); };
  // Holds the outline by reference, so it tests what is left after the latest cut.
  const auto isEar = [&](const Corner& corner) { return corner.isEarOf(outline); };
  const auto isDent = [&](const Corner& corner) { return !corner.isEarOf(outline); };

  makeClockwise(outline);
  std::vector<Outline> pieces;
  while (outline.size() >= 3) {
    // Comes first in every pass, since a cut can flatten the corners beside it. The triangles and
    // the rest pushed below therefore have no sliver.
    if (const auto sliver = findCorner(outline, isSliver)) {
      cutOff(outline, *sliver);
    } else if (outline.size() <= mostCorners && !findCorner(outline, isDent)) {
      pieces.push_back(outline);
      break;
    } else if (const auto ear = findCorner(outline, isEar)) {
      const Corner corner(outline, *ear);
      pieces.push_back({corner.before, corner.tip, corner.after});
      cutOff(outline, *ear);
    } else {
      break;  // What is left of an outline that crosses itself.
    }
  }
  return pieces;
}

}  // namespace engine
