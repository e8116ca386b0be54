/*
 * Turns a level and a list of track names into a road. `generateRaceTiles` asks the global bag
 * whether the last road is wanted again; if not, or if there is none, it collects the level's
 * obligatory obstacles, tops them up at random, shuffles them and lays them out between straights.
 * It then sets the flag back to true, so a repeat has to be asked for each time. A race manager
 * must exist, since the bag is reached through its entity.
 */
#include "tumblewick/ziruraDada/RaceScriptManager.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/Problem.h"
#include "engine/core/Random.h"
#include "ez/EzApp.h"
#include "tumblewick/Range.h"
#include "tumblewick/ziruraDada/ZiruraDadaManager.h"

namespace tumblewick::ziruraDada {
namespace {

struct Obstacle {
  const char* name;
  std::array<std::size_t, 3> leastCount;  ///< On a road of each level.
};

// Added up by column, the levels get at least 6, 6 and 8 obstacles, even if `nbObstacles` is
// smaller.
constexpr auto obligatory = std::to_array<Obstacle>({
    {RaceScriptManager::leftTurnTrackName, {3, 2, 2}},
    {RaceScriptManager::rightTurnTrackName, {3, 2, 2}},
    {RaceScriptManager::trackHoleName, {0, 2, 2}},
    {RaceScriptManager::trackNarrowName, {0, 0, 2}},
});

constexpr std::size_t straightsAfterTile = 2;
constexpr std::size_t straightsAfterHole = 4;  ///< The vehicle lands fast.

auto globalBag() {
  return ez::globalBag(ZiruraDadaManager::instance->entity());
}

TileNames obligatoryObstacles(DifficultyLevel level) {
  TileNames tiles;
  for (const Obstacle& obstacle : obligatory) {
    tiles.insert(tiles.end(), obstacle.leastCount.at(engine::ordinal(level)), obstacle.name);
  }
  return tiles;
}

/// A straight that is drawn goes in too, but is no obstacle.
void topUp(TileNames& tiles, int nbObstacles, const TileNames& choice,
           const std::string& straight) {
  auto missing = nbObstacles - std::ssize(tiles);
  // A list of nothing but straights would keep the loop below from ending, as `missing` would
  // never fall. An empty list is caught too, since both counts are then 0.
  if (missing > 0 && std::ranges::count(choice, straight) == std::ssize(choice)) {
    ZiruraDadaManager::instance->throwLacking("an obstacle among the level's track names");
  }
  const Range positions(0, static_cast<double>(choice.size()) - 1);
  while (missing > 0) {
    tiles.push_back(choice.at(static_cast<std::size_t>(positions.getRandomVal())));
    // With 2 missing, drawing a left turn, a straight and a hole adds three tiles and ends the
    // loop.
    if (tiles.back() != straight) --missing;
  }
}

TileNames layOut(const TileNames& tiles, const std::string& straight, int nbLeadIn) {
  TileNames road;
  if (!straight.empty() && nbLeadIn > 0) road.assign(static_cast<std::size_t>(nbLeadIn), straight);
  for (const std::string& tile : tiles) {
    const bool isHole = tile == RaceScriptManager::trackHoleName;
    road.push_back(tile);
    // With a lead-in of 1, a left turn and a hole make a road of 1 + 3 + 5 + 1 = 10 names, the
    // last being the finish.
    road.insert(road.end(), isHole ? straightsAfterHole : straightsAfterTile, straight);
  }
  road.emplace_back(RaceScriptManager::finishLineName);
  return road;
}

}  // namespace

TileNames RaceScriptManager::generateRaceTiles(const TileNames& trackNames, int nbObstacles,
                                               const std::string& straightName, int nbLeadIn) {
  if (!shouldReuseTrack() || !lastSequence) {
    auto tiles = obligatoryObstacles(ZiruraDadaManager::difficulty.value_or(DifficultyLevel::Easy));
    topUp(tiles, nbObstacles, trackNames, straightName);
    lastSequence = layOut(randomizeArray(tiles), straightName, nbLeadIn);
  }
  globalBag()->set(createNewTrackGlobalScenePropertyName, true);
  return *lastSequence;
}

bool RaceScriptManager::shouldReuseTrack() {
  const engine::BagValue flag = globalBag()->get(createNewTrackGlobalScenePropertyName);
  const bool* useNewTrack = std::get_if<bool>(&flag);
  if (useNewTrack == nullptr) throw engine::DataError("Class cast error");
  return !*useNewTrack;
}

TileNames RaceScriptManager::randomizeArray(TileNames& names) {
  return engine::random::shuffled(std::exchange(names, {}));
}

TileNames RaceScriptManager::generateTutorialRaceTilesByPart(const TileNames& trackNames,
                                                             std::size_t step) {
  // Of four names, step 0 shows the second, step 1 the third, and step 2 gives nothing. Adding to
  // `step` avoids the wrap-around that subtracting from a small unsigned size would cause.
  if (step + 2 >= trackNames.size()) return {};
  const std::string& shown = trackNames[step + 1];
  const std::string& between = trackNames.front();
  return {shown, between, between, shown, between, between};
}

}  // namespace tumblewick::ziruraDada
