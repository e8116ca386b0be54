// The easing curves: how an animation spreads its way over its time.
#pragma once

#include "engine/core/Enum.h"

namespace engine {

// clang-format off
enum class Ease {
  Linear,
  QuadIn, QuadOut, QuadInOut,
  CubeIn, CubeOut, CubeInOut,
  QuartIn, QuartOut, QuartInOut,
  QuintIn, QuintOut, QuintInOut,
  SineIn, SineOut, SineInOut,
  BounceIn, BounceOut, BounceInOut,
  CircIn, CircOut, CircInOut,
  ExpoIn, ExpoOut, ExpoInOut,
  BackIn, BackOut, BackInOut,
  ElasticIn, ElasticOut, ElasticInOut,
};

constexpr auto namesOf(Ease) {
  return names("Linear",
               "QuadIn", "QuadOut", "QuadInOut",
               "CubeIn", "CubeOut", "CubeInOut",
               "QuartIn", "QuartOut", "QuartInOut",
               "QuintIn", "QuintOut", "QuintInOut",
               "SineIn", "SineOut", "SineInOut",
               "BounceIn", "BounceOut", "BounceInOut",
               "CircIn", "CircOut", "CircInOut",
               "ExpoIn", "ExpoOut", "ExpoInOut",
               "BackIn", "BackOut", "BackInOut",
               "ElasticIn", "ElasticOut", "ElasticInOut");
}
// clang-format on

/// The share of the way done at the share `t` of the time: exactly 0 up to 0, exactly 1 from 1 on.
double eased(Ease curve, double t);

}  // namespace engine
