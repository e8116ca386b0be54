/*
 * Draws the types of a game's materials and the places where they lie, both by the same scheme.
 * Items are taken one at a time from a shrinking pool, and a predicate decides which may come
 * next, given those already drawn. It is strict while the materials to find are being chosen;
 * after that, whatever is left will do.
 */
#include "tumblewick/vidadavUdirad/MateriauDraw.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <optional>

#include "engine/core/Random.h"
#include "tumblewick/vidadavUdirad/Materiau.h"

namespace tumblewick::vidadavUdirad {
namespace {

// A type less 1 is the index into that table, so each type that can be drawn needs an entry.
static_assert(Materiau::materiauxType.size() == MateriauDraw::nbMateriauxTypes);

/// A game has only one type of each pair: a small child could take one for the other.
constexpr std::array<std::array<int, 2>, 2> lookAlikes{{{7, 5}, {12, 1}}};
constexpr std::array easyList{MateriauxType::Light, MateriauxType::Heavy};
constexpr int mostLightOnList = 2;

/// Takes out a uniformly drawn one of the items that fit, if any does.
template <typename T, typename Fits>
std::optional<T> takeOne(std::vector<T>& items, Fits fits) {
  // The draw only shortens this copy, so the item is then erased from the pool by value. Equal
  // items would all go at once.
  std::vector<T> fitting;
  std::ranges::copy_if(items, std::back_inserter(fitting), fits);
  if (fitting.empty()) return std::nullopt;
  T drawn = engine::random::take(fitting);
  std::erase(items, drawn);
  return drawn;
}

std::vector<int> drawPool() {
  std::vector<int> pool(MateriauDraw::nbMateriauxTypes);
  std::iota(pool.begin(), pool.end(), 1);
  // Leaves 13 of the 15 types, just as many as the highest level lays.
  for (const auto& pair : lookAlikes) std::erase(pool, pair.at(engine::random::index(pair.size())));
  return pool;
}

bool isLight(int type) {
  return Materiau::getMateriauTypeByNumber(type) == MateriauxType::Light;
}

}  // namespace

std::vector<int> MateriauDraw::drawTypes(DifficultyLevel level) {
  std::vector<int> types;
  const auto mayComeNext = [&](int type) {
    // Coming first, this also keeps the index into `easyList` below 2, its size.
    if (types.size() >= nbMateriauxToFindByLevel.at(engine::ordinal(level))) return true;
    if (level == DifficultyLevel::Easy) {
      return Materiau::getMateriauTypeByNumber(type) == easyList.at(types.size());
    }
    // With 3 and 6 drawn, the light types 4 and 10 must wait until the list is full.
    return !isLight(type) || std::ranges::count_if(types, isLight) < mostLightOnList;
  };

  std::vector<int> pool = drawPool();
  while (types.size() < nbMateriauxByDiffLevel.at(engine::ordinal(level))) {
    // There is always one that fits: the pool has 9 types that are not light, and the longest list
    // to find has 6.
    types.push_back(takeOne(pool, mayComeNext).value());
  }
  return types;
}

MateriauDraw::Places MateriauDraw::drawPlaces(DifficultyLevel level, Places places) {
  const std::size_t toFind = nbMateriauxToFindByLevel.at(engine::ordinal(level));
  Places chosen;
  const auto mayComeNext = [&](const engine::ObjectInfoPtr& place) {
    if (chosen.size() >= toFind) return true;
    // With 4 to find, the first 2 places come from the left and the next 2 from the right.
    return place->name == (chosen.size() < toFind / 2 ? materiauxLeft : materiauxRight);
  };

  while (chosen.size() < nbMateriauxByDiffLevel.at(engine::ordinal(level))) {
    const auto place = takeOne(places, mayComeNext);
    if (!place) return {};
    chosen.push_back(*place);
  }
  return chosen;
}

}  // namespace tumblewick::vidadavUdirad
