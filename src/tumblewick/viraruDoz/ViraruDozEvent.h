// The phases of the forest run, and the events that lead through them.
#pragma once

#include "engine/core/Enum.h"

namespace tumblewick::viraruDoz {

enum class ViraruDozPhase {
  Setup,           ///< Minka shows the course.
  TravellingBack,  ///< The road has stopped, and the cards go.
  Creation,        ///< Rollo drives, and the child rebuilds the course.
  DrivingBack,     ///< Never entered.
  Racing,          ///< From the end of Rollo's run on.
};
constexpr auto namesOf(ViraruDozPhase) {
  return engine::names("Setup", "TravellingBack", "Creation", "DrivingBack", "Racing");
}

/// The scene's script reports the two selections, and the obstacles report the rest.
enum class ViraruDozEvent {
  OnObstacleEnters,       ///< It lies wholly inside the scene.
  OnObstacleEntersOuter,  ///< It begins to show on the widest screen.
  OnSuccessfullSelection,
  OnWrongfullSelection,
  OnObstacleAtSceneCenter,  ///< It waits for an answer, and the road is still moving.
  OnObstacleLeaves,         ///< It begins to leave the scene.
};
constexpr auto namesOf(ViraruDozEvent) {
  return engine::names("OnObstacleEnters", "OnObstacleEntersOuter", "OnSuccessfullSelection",
                       "OnWrongfullSelection", "OnObstacleAtSceneCenter", "OnObstacleLeaves");
}

}  // namespace tumblewick::viraruDoz
