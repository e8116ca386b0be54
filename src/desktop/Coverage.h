// Works out how much of each pixel some shapes cover. SDL draws neither circles nor smooth edges,
// but every one of its renderers can fill or copy a row of pixels with an alpha.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Geometry.h"

namespace desktop {

/// A rectangle, or the ellipse inside it, on its way to the stage's pixels.
struct Figure {
  enum class Outline { Rectangle, Ellipse };

  Outline outline = Outline::Rectangle;
  engine::Rect box;
  engine::Transform transform;
};

/// A block of pixels that are covered alike.
struct Patch {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 1;
  std::uint8_t coverage = 0;  ///< 255 is all.
};

/// The patches inside `clip`, which has whole coordinates, that any of the figures covers.
std::vector<Patch> cover(std::span<const Figure> figures, const engine::Rect& clip);
/// The same for what the figures leave uncovered.
std::vector<Patch> surround(std::span<const Figure> figures, const engine::Rect& clip);

}  // namespace desktop
