// When a tile enters and leaves the two bands of the view. The rules are the same in both
// directions of travel, because everything is measured from the end at which tiles leave.
#pragma once

#include <functional>

#include "tumblewick/viraruDoz/ScrollTypes.h"

namespace tumblewick::viraruDoz {

struct Bands {
  double length = 0;  ///< Of the outer band.
  double margin = 0;  ///< Between each of its ends and the inner band.

  /// Calls `raise` for each event that is due to a tile whose leading edge lies inside the outer
  /// band or beyond its exit. Each check sees the flags as `raise` has left them.
  void check(const TileInfo& tile, double leadingEdge,
             const std::function<void(ScrollableEvents)>& raise) const;
};

/// Sets or clears the flag that a tile event stands for.
void applyTileEvent(ScrollableEvents event, VisibilityStates& states);

}  // namespace tumblewick::viraruDoz
