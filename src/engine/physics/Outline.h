// Cuts the outline of an object into the pieces that Box2D accepts: convex, of at most eight
// corners, and not so thin that it would abort on them.
#pragma once

#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

/// The corners of a polygon, in order, either way round.
using Outline = std::vector<Point>;

/// In pixels. Slivers are left out, so an outline without an area gives no piece.
std::vector<Outline> convexPieces(Outline outline);

}  // namespace engine
