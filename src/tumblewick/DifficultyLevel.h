// How hard a game is. The names are also stored: in the global bag, and in the badge record.
#pragma once

#include "engine/core/Enum.h"

namespace tumblewick {

enum class DifficultyLevel { Easy, Medium, Hard };
constexpr auto namesOf(DifficultyLevel) {
  return engine::names("Easy", "Medium", "Hard");
}

}  // namespace tumblewick
