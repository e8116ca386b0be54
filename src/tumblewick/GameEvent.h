// What a scene script or a manager tells everything that takes part in a game. Each game decides
// which of these it answers.
#pragma once

#include "engine/core/Enum.h"

namespace tumblewick {

enum class GameEvent { Start, Pause, Win, Fail, Setup };
constexpr auto namesOf(GameEvent) {
  return engine::names("Start", "Pause", "Win", "Fail", "Setup");
}

}  // namespace tumblewick
