// The three vehicles of the race, and their measurements. Points and rows are pixels of a vehicle's
// image, seen from above with its nose up, from the image's top-left corner.
#pragma once

#include <array>

#include "engine/core/Enum.h"
#include "engine/core/Geometry.h"

namespace tumblewick::ziruraDada {

enum class SelectedWheelo { Minka, Tumbo, Rolo };
constexpr auto namesOf(SelectedWheelo) {
  return engine::names("Minka", "Tumbo", "Rolo");
}

enum class CarAnchor { Front, Center, Rear };
constexpr auto namesOf(CarAnchor) {
  return engine::names("Front", "Center", "Rear");
}

enum class CarBounds { Front, Back };
constexpr auto namesOf(CarBounds) {
  return engine::names("Front", "Back");
}

/// Where the wheels leave their marks when the vehicle brakes.
struct BreakMarks {
  double diffXLeft = 0;    ///< From the vehicle's x to the right edge of the left mark.
  double diffXRight = 0;   ///< From the vehicle's x to the right edge of the right mark.
  double largeurTire = 0;  ///< The width of a mark (French "largeur").
};

struct CarGeometry {
  BreakMarks breakMarks;
  std::array<engine::Point, 3> anchors;  ///< By `CarAnchor`.
  std::array<double, 2> bounds;          ///< By `CarBounds`.
};

/// By `SelectedWheelo`.
constexpr std::array<CarGeometry, 3> carGeometries{{
    {{43, 35, 14}, {{{62.5, 33}, {62.5, 69}, {62.5, 108}}}, {3, 160}},
    {{40, 36, 14}, {{{62.5, 28}, {62.5, 87}, {62.5, 110}}}, {3, 170}},
    {{43, 35, 14}, {{{62.5, 33}, {62.5, 69}, {62.5, 108}}}, {3, 160}},
}};

}  // namespace tumblewick::ziruraDada
