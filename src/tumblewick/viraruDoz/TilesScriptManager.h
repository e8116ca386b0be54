// Draws the course of one game: the level's obstacles in random order, with empty road between
// them, and then the finish line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Entity.h"

namespace tumblewick::viraruDoz {

struct ObstaclesSequence {
  std::vector<std::string> tuiles;  ///< The course strip's tiles.
  std::vector<int> obstacles;       ///< Their numbers, in the order of the course.

  /// The second, the fourth and so on stand at the back of the road, and are passed in front.
  bool isAtOddPosition(int obstacleNo) const;
};

struct TilesScriptManager {
  static constexpr std::string_view emptyPrefix = "**empty:";
  static constexpr std::string_view emptySuffix = "**";
  /// The space before each obstacle, in pixels.
  static constexpr int minEspace = 1300;

  /// `entity` lies in the forest's scene. Throws a `DataError` for a name that is no obstacle's.
  static ObstaclesSequence getRandomSequence(const std::vector<std::string>& names,
                                             const engine::EntityPtr& entity);
};

}  // namespace tumblewick::viraruDoz
