/*
 * Builds the tile list of one forest course from shuffled obstacle names. Each name is looked up
 * in the scene for its obstacle's number, and numbers and tiles are added in the same pass. Both
 * lists therefore follow one order, on which isAtOddPosition relies.
 */
#include "tumblewick/viraruDoz/TilesScriptManager.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "tumblewick/viraruDoz/ForestObstacle.h"
#include "tumblewick/viraruDoz/ViraruDozManager.h"

namespace tumblewick::viraruDoz {
namespace {

std::string spacer(int length) {
  return std::string(TilesScriptManager::emptyPrefix)
      .append(std::to_string(length))
      .append(TilesScriptManager::emptySuffix);
}

}  // namespace

bool ObstaclesSequence::isAtOddPosition(int obstacleNo) const {
  // Positions count from zero: in 4, 1, 3 only obstacle 1 is at an odd one. An unknown number
  // gives false.
  const auto found = std::ranges::find(obstacles, obstacleNo);
  return found != obstacles.end() && (found - obstacles.begin()) % 2 == 1;
}

ObstaclesSequence TilesScriptManager::getRandomSequence(const std::vector<std::string>& names,
                                                        const engine::EntityPtr& entity) {
  const auto game = ViraruDozManager::instance;
  const auto scene = entity->findUp<engine::SceneSprite>();
  if (!game || !scene) throw engine::DataError("a forest course needs a scene with its manager");

  // Two obstacles give 650, 1300, first, 1300, second, 650, finish line, so 1950 pixels of road
  // precede the first.
  ObstaclesSequence course{.tuiles = {spacer(minEspace / 2)}};
  for (const std::string& name : engine::random::shuffled(names)) {
    const auto obstacle = scene->objectAs<ForestObstacle>(name);
    if (!obstacle) game->throwLacking("a ForestObstacle named " + engine::inQuotes(name));
    course.obstacles.push_back(obstacle->obstacleNo);
    course.tuiles.push_back(spacer(minEspace));
    course.tuiles.push_back(name);
  }
  course.tuiles.push_back(spacer(minEspace / 2));
  course.tuiles.push_back(game->require(game->finishLineInfo, "finishLineInfo")->name);
  return course;
}

}  // namespace tumblewick::viraruDoz
