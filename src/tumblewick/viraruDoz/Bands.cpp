/*
 * Turns the position of a tile into enter and leave events for two nested bands. check compares
 * one edge per passage with the limits of its band and raises what is due, and applyTileEvent uses
 * the same table to change the flag. check changes no flag itself, so `raise` has to apply an
 * event before a later passage can build on it within the same call.
 */
#include "tumblewick/viraruDoz/Bands.h"

namespace tumblewick::viraruDoz {
namespace {

using Event = ScrollableEvents;
using Flag = bool VisibilityStates::*;

/// One edge of a tile passing through one band.
struct Passage {
  Event enters;
  Event leaves;
  Flag flag;
  Flag after;  ///< What must be set before the edge can enter.
  bool isInner;
  bool isTrailingEdge;
};

/// In the order in which they are checked.
constexpr std::array<Passage, 4> passages{{
    {Event::TileEntersOuter, Event::TileLeavesOuter, &VisibilityStates::isVisibleOuter, nullptr,
     false, false},
    {Event::TileEntersOuterCompletely, Event::TileLeavesOuterCompletely,
     &VisibilityStates::isFullyVisibleOuter, &VisibilityStates::isVisibleOuter, false, true},
    {Event::TileEntersInner, Event::TileLeavesInner, &VisibilityStates::isVisibleInner,
     &VisibilityStates::isVisibleOuter, true, false},
    {Event::TileEntersInnerCompletely, Event::TileLeavesInnerCompletely,
     &VisibilityStates::isFullyVisibleInner, &VisibilityStates::isVisibleInner, true, true},
}};

}  // namespace

void Bands::check(const TileInfo& tile, double leadingEdge,
                  const std::function<void(ScrollableEvents)>& raise) const {
  const VisibilityStates& states = tile.visibilityStates;
  for (const Passage& passage : passages) {
    const double edge = leadingEdge + (passage.isTrailingEdge ? tile.size : 0);
    // With length 1000 and margin 100 the inner band runs from 100 to 900. A tile of size 200
    // whose leading edge is at 850 can enter both bands, but its trailing edge at 1050 lets it
    // enter neither completely.
    const double exit = passage.isInner ? margin : 0;
    const double entrance = length - exit;
    if (states.*passage.flag) {
      if (edge <= exit) raise(passage.leaves);
    } else if (edge > exit && edge <= entrance) {
      if (passage.after == nullptr || states.*passage.after) raise(passage.enters);
    }
  }
}

void applyTileEvent(ScrollableEvents event, VisibilityStates& states) {
  for (const Passage& passage : passages) {
    if (event == passage.enters) states.*passage.flag = true;
    if (event == passage.leaves) states.*passage.flag = false;
  }
}

}  // namespace tumblewick::viraruDoz
