// The direction of an arrow input, or of an on-screen arrow.
#pragma once

#include "engine/core/Enum.h"

namespace tumblewick {

enum class ArrowInput { Up, Down, Left, Right };
constexpr auto namesOf(ArrowInput) {
  return engine::names("Up", "Down", "Left", "Right");
}

}  // namespace tumblewick
