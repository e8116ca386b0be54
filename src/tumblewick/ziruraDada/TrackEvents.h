// The choreography of the road: for each type of tile, what happens as the vehicle advances into
// it. The advance is how far the tile's bottom edge has come past the vehicle's front, in pixels.
#pragma once

#include <span>
#include <string_view>

#include "engine/core/Enum.h"

namespace tumblewick::ziruraDada {

/// `Regular` is any tile without actions: straight road and all scenery.
enum class TrackSpecialType { Regular, LeftTurn, RightTurn, Hole, NarrowPath, FinishLine };
constexpr auto namesOf(TrackSpecialType) {
  return engine::names("Regular", "LeftTurn", "RightTurn", "Hole", "NarrowPath", "FinishLine");
}

enum class TrackActionType {
  MoveX,                  ///< To `value` pixels from the vehicle's start point.
  MoveY,                  ///< The same, downwards.
  Rotate,                 ///< To `value` degrees.
  Scale,                  ///< To `value`.
  ChangeSpeed,            ///< To `value` pixels a second, for a while.
  HitEvent,               ///< The vehicle has reached the obstacle, or the finish.
  Freiner,                ///< French "to brake": leaves marks on the tile.
  CarBackToRegularTrack,  ///< Has no effect.
  RunCreatorAction,       ///< Sends `message` to the scene script.
};

struct TrackAction {
  TrackActionType actionType;
  double targetY = 0;  ///< The action is due once the advance is greater than this.
  double value = 0;
  double lengthInPx = 0;  ///< The stretch of road over which the effect is spread.
  std::string_view message = {};
};

struct TrackEvents {
  /// In the order in which they come due; none for `Regular`.
  static std::span<const TrackAction> getEvents(TrackSpecialType type);
};

}  // namespace tumblewick::ziruraDada
