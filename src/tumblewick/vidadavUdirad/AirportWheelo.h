// Which character the child controls.
#pragma once

#include "engine/core/Enum.h"

namespace tumblewick::vidadavUdirad {

enum class AirportWheelo { Bulldozer, Drone, None };
constexpr auto namesOf(AirportWheelo) {
  return engine::names("Bulldozer", "Drone", "None");
}

}  // namespace tumblewick::vidadavUdirad
