// The draw of a game's materials: which types lie on the runway, and where. Both lists begin with
// the materials to find, and pair up by index.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/scene/SceneInfo.h"
#include "tumblewick/DifficultyLevel.h"

namespace tumblewick::vidadavUdirad {

struct MateriauDraw {
  static constexpr int nbMateriauxTypes = 15;
  /// By level: how many are to be found, and how many are laid in all.
  static constexpr std::array<std::size_t, 3> nbMateriauxToFindByLevel{2, 4, 6};
  static constexpr std::array<std::size_t, 3> nbMateriauxByDiffLevel{5, 10, 13};
  /// The names of the places on either side of the hole. Each side gets half of the list.
  static constexpr std::string_view materiauxLeft = "items_mc_left";
  static constexpr std::string_view materiauxRight = "items_mc_right";

  using Places = std::vector<engine::ObjectInfoPtr>;

  /// No type comes twice. Easy asks for a light one and a heavy one; no list has three light ones.
  static std::vector<int> drawTypes(DifficultyLevel level);
  /// Empty if there are too few places for the level.
  static Places drawPlaces(DifficultyLevel level, Places places);
};

}  // namespace tumblewick::vidadavUdirad
