// What the objects of the rhythm race tell each other, through the manager's `raceEventsSignal`.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/Enum.h"
#include "tumblewick/ziruraDada/TrackEvents.h"

namespace tumblewick::ziruraDada {

class Bg;

/// Nothing in the race answers `EndReached`: the finish is reached like an obstacle.
enum class RaceEvent { Go, ObstacleReached, Stop, EndReached };
constexpr auto namesOf(RaceEvent) {
  return engine::names("Go", "ObstacleReached", "Stop", "EndReached");
}

struct ObstacleInfos {
  TrackSpecialType obstacleType;
  std::shared_ptr<Bg> obstacleRef;  ///< The road tile that has reached the vehicle.
};

/// Only an `ObstacleReached` that a road tile sends has any.
using RaceEventInfos = std::optional<ObstacleInfos>;

enum class RaceMode { Tutorial, Game };
constexpr auto namesOf(RaceMode) {
  return engine::names("Tutorial", "Game");
}

}  // namespace tumblewick::ziruraDada
