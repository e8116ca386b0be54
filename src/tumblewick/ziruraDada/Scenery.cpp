#include "tumblewick/ziruraDada/Scenery.h"

#include "tumblewick/ziruraDada/ZiruraDadaManager.h"

namespace tumblewick::ziruraDada {
namespace {

/// Treetops are nearer to the eye than the ground, so they pass faster.
constexpr double treesSpeedRate = 1.5;
/// Keeps the two sides from looking like mirror images.
constexpr engine::Point rightTreesOffset{0, 120};

}  // namespace

std::shared_ptr<ScrollManager> addScenery(const ZiruraDadaManager& manager, TileNames road) {
  using enum ScrollType;
  using enum ScrollSide;
  const auto add = [&](ScrollType type, TileNames tiles, ScrollSide side, ScrollOptions options) {
    return manager.entity()->emplaceChild<ScrollManager>(type, BgData{std::move(tiles)}, side,
                                                         std::move(options));
  };

  auto roadBand =
      add(SequenceTiles, std::move(road), Center, {.defaultName = manager.straightTrackName});
  add(RandomTiles, manager.bgNames, Center, {});
  add(RandomTiles, manager.treesNames, Left, {.speedRate = treesSpeedRate});
  add(RandomTiles, manager.treesNames, Right,
      {.speedRate = treesSpeedRate, .isFlipped = true, .offset = rightTreesOffset});
  add(SparseRandom, manager.propsNames, Left, {});
  add(SparseRandom, manager.propsNames, Right, {});
  return roadBand;
}

}  // namespace tumblewick::ziruraDada
