/*
 * Turns figures into blocks of evenly covered pixels, row by row. On each sample line of a row, a
 * figure gives the interval that it crosses; overlaps are removed, and the ends of what remains
 * are noted as changes in coverage. Summing a row's changes from left to right gives its runs of
 * equal coverage, which become patches or lengthen the one above. For the outside, the changes are
 * first inverted against the clip.
 */
#include "desktop/Coverage.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace desktop {
namespace {

using engine::Point;
using engine::Rect;
using engine::Transform;

/// Coverage is exact along a row, and sampled on this many lines down it.
constexpr int linesPerRow = 8;
constexpr double endless = std::numeric_limits<double>::infinity();

struct Interval {
  double from = 0;
  double to = 0;

  // Put this way round, a bound that is not a number also makes the interval empty.
  bool isEmpty() const { return !(from < to); }
  Interval within(Interval other) const {
    return {std::max(from, other.from), std::min(to, other.to)};
  }
};

/// Where `start + x * step` lies between -1 and 1.
Interval withinUnit(double start, double step) {
  // The row runs parallel to this pair of sides, so either all of it lies between them or none
  // does. The clip cuts the endless interval later.
  if (step == 0) return std::abs(start) <= 1 ? Interval{-endless, endless} : Interval{};
  const double one = (-1 - start) / step;
  const double other = (1 - start) / step;
  return {std::min(one, other), std::max(one, other)};
}

/// A figure as seen from the pixels: the square from -1 to 1, or the circle inside it.
struct UnitFigure {
  Figure::Outline outline;
  Transform fromPixels;

  Interval crossing(double y) const {
    const Point start = fromPixels.apply({0, y});
    const Point step{fromPixels.a, fromPixels.b};
    if (outline == Figure::Outline::Rectangle) {
      return withinUnit(start.x, step.x).within(withinUnit(start.y, step.y));
    }
    const double stepSquared = step.x * step.x + step.y * step.y;
    // The row is nearest to the circle's centre here, and half the chord follows from Pythagoras.
    // With a start of (-5, 0.6) and a step of (0.1, 0), `nearest` is 50, the depth 0.64 and the
    // half chord 8, so the row crosses from 42 to 58. A row that misses has a negative depth,
    // which is raised to 0 and gives an empty interval.
    const double nearest = -(start.x * step.x + start.y * step.y) / stepSquared;
    const Point miss = start + step * nearest;
    const double depth = 1 - miss.x * miss.x - miss.y * miss.y;
    const double halfChord = std::sqrt(std::max(depth, 0.0) / stepSquared);
    return {nearest - halfChord, nearest + halfChord};
  }
};

/// From the pixel `x` on, the coverage of a row is greater by `amount`.
struct Change {
  int x;
  double amount;
};

// Splits an edge inside a pixel over two changes. At 3.25, pixel 3 gets 0.75 of the amount and
// pixel 4 the other 0.25, so the sum is whole from pixel 4 on.
void addEdge(std::vector<Change>& changes, double x, double amount) {
  const double pixel = std::floor(x);
  changes.push_back({static_cast<int>(pixel), amount * (pixel + 1 - x)});
  changes.push_back({static_cast<int>(pixel) + 1, amount * (x - pixel)});
}

/// Adds one line's intervals, counting once what several of them cover.
void addLine(std::vector<Change>& changes, std::vector<Interval>& intervals) {
  std::ranges::sort(intervals, {}, &Interval::from);
  double reached = -endless;
  for (const Interval& interval : intervals) {
    // Sorting by start lets one mark do: 2 to 6 and 4 to 9 leave 2 to 6 and 6 to 9. An interval
    // inside an earlier one comes out empty, and must not move the mark back.
    const Interval fresh = interval.within({reached, endless});
    if (fresh.isEmpty()) continue;
    addEdge(changes, fresh.from, 1.0 / linesPerRow);
    addEdge(changes, fresh.to, -1.0 / linesPerRow);
    reached = fresh.to;
  }
}

void addRow(std::vector<Patch>& patches, std::vector<Change>& changes, int y) {
  std::ranges::sort(changes, {}, &Change::x);
  double sum = 0;
  Patch open{.y = y};
  for (std::size_t i = 0; i < changes.size(); ++i) {
    sum += changes[i].amount;
    const int x = changes[i].x;
    // Changes at the same pixel must all be in the sum before its coverage is read.
    if (i + 1 < changes.size() && changes[i + 1].x == x) continue;

    // Sums of fractions can stray a little past 0 or 1, hence the clamp. Comparing after rounding
    // keeps such residues from opening a new patch.
    const auto coverage = static_cast<std::uint8_t>(std::lround(std::clamp(sum, 0.0, 1.0) * 255));
    if (coverage == open.coverage) continue;
    open.width = x - open.x;
    if (open.coverage > 0) {
      Patch* above = patches.empty() ? nullptr : &patches.back();
      if (above != nullptr && above->y + above->height == y && above->x == open.x &&
          above->width == open.width && above->coverage == open.coverage) {
        ++above->height;
      } else {
        patches.push_back(open);
      }
    }
    open = {.x = x, .y = y, .coverage = coverage};
  }
}

/// Turns a row's coverage into what it leaves over.
void invertRow(std::vector<Change>& changes, const Rect& clip) {
  for (Change& change : changes) change.amount = -change.amount;
  // The clip itself adds 1 from its left to its right. For a clip from 0 to 10 and a figure from 3
  // to 5, the sum is 1 from 0, 0 from 3, 1 from 5 and 0 from 10.
  changes.push_back({static_cast<int>(clip.x), 1});
  changes.push_back({static_cast<int>(clip.right()), -1});
}

enum class Side { Inside, Outside };

std::vector<Patch> patchesOf(Side side, std::span<const Figure> figures, const Rect& clip) {
  std::vector<UnitFigure> units;
  // Rows that no figure reaches still count as outside, so that side walks the whole clip.
  Rect bounds = side == Side::Outside ? clip : Rect();
  for (const auto& [outline, box, transform] : figures) {
    const auto toBox = Transform::place(box.center(), {box.width / 2, box.height / 2});
    const auto fromPixels = (transform * toBox).inverse();
    // A figure without area, or flattened by its transform, covers nothing, and there is no way
    // back from pixels to its unit square.
    if (box.isEmpty() || !fromPixels) continue;
    units.push_back({outline, *fromPixels});
    bounds = bounds.united(transform.bounds(box).intersection(clip));
  }

  std::vector<Patch> patches;
  std::vector<Change> changes;
  std::vector<Interval> intervals;
  for (int y = static_cast<int>(bounds.y); y < bounds.bottom(); ++y) {
    changes.clear();
    for (int line = 0; line < linesPerRow; ++line) {
      intervals.clear();
      for (const UnitFigure& unit : units) {
        const Interval crossing = unit.crossing(y + (line + 0.5) / linesPerRow);
        // What lies wholly beside the clip becomes empty here, and `addLine` skips it.
        if (!crossing.isEmpty()) intervals.push_back(crossing.within({clip.x, clip.right()}));
      }
      addLine(changes, intervals);
    }
    if (side == Side::Outside) invertRow(changes, clip);
    addRow(patches, changes, y);
  }
  return patches;
}

}  // namespace

std::vector<Patch> cover(std::span<const Figure> figures, const Rect& clip) {
  return patchesOf(Side::Inside, figures, clip);
}

std::vector<Patch> surround(std::span<const Figure> figures, const Rect& clip) {
  return patchesOf(Side::Outside, figures, clip);
}

}  // namespace desktop
