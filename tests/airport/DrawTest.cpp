/*
 * Draws materials and places from a fixed seed at each level and checks the results against a
 * table of how many are laid and how many of them are to be found. Both draws give a list whose
 * first toFind entries are the ones to find, so the tests on light types and on sides look at that
 * front part alone. The tests on size look at the whole list.
 */
#include <algorithm>
#include <set>

#include <gmock/gmock.h>

#include "engine/core/Random.h"
#include "tumblewick/vidadavUdirad/Materiau.h"
#include "tumblewick/vidadavUdirad/MateriauDraw.h"

namespace tumblewick::vidadavUdirad {
namespace {

constexpr int draws = 300;

struct Level {
  DifficultyLevel level;
  std::size_t toFind;
  std::size_t laid;
};
constexpr std::array<Level, 3> levels{{
    {DifficultyLevel::Easy, 2, 5},
    {DifficultyLevel::Medium, 4, 10},
    {DifficultyLevel::Hard, 6, 13},
}};

bool isLight(int type) {
  return type == 3 || type == 4 || type == 6 || type == 10;
}

MateriauDraw::Places places(int left, int right) {
  MateriauDraw::Places all;
  for (int i = 0; i < left + right; ++i) {
    auto place = std::make_shared<engine::ObjectInfo>();
    place->name = i < left ? "items_mc_left" : "items_mc_right";
    all.push_back(place);
  }
  return all;
}

TEST(MaterialDraw, LaysDistinctTypesThatAChildCanTellApart) {
  engine::random::seed(1);
  for (const Level& game : levels) {
    std::set<int> everLaid;
    for (int draw = 0; draw < draws; ++draw) {
      const auto types = MateriauDraw::drawTypes(game.level);
      // A set drops duplicates, so comparing its size checks the count and the distinctness at
      // once. The assertion also ends the test before a list that is too short is indexed below.
      const std::set laid(types.begin(), types.end());
      ASSERT_EQ(laid.size(), game.laid);
      EXPECT_FALSE(laid.contains(5) && laid.contains(7));
      EXPECT_FALSE(laid.contains(1) && laid.contains(12));
      EXPECT_LE(std::count_if(types.begin(), types.begin() + game.toFind, isLight), 2);
      if (game.level == DifficultyLevel::Easy) {
        EXPECT_TRUE(isLight(types[0]));
        EXPECT_THAT(types[1], testing::AnyOf(2, 5, 7, 9, 11, 14, 15));
      }
      everLaid.insert(laid.begin(), laid.end());
    }
    // No rule may shut a type out for good: over the 300 draws of a level, 15 different ones have
    // to turn up.
    EXPECT_EQ(everLaid.size(), 15);
  }
}

TEST(MaterialDraw, PutsHalfOfTheListOnEitherSide) {
  engine::random::seed(1);
  for (const Level& game : levels) {
    // Three on the left is just enough for Hard, which wants half of its 6 there, and 3 + 10 is
    // just the 13 it lays.
    const auto chosen = MateriauDraw::drawPlaces(game.level, places(3, 10));
    ASSERT_EQ(std::set(chosen.begin(), chosen.end()).size(), game.laid);
    for (std::size_t i = 0; i < game.toFind; ++i) {
      EXPECT_EQ(chosen[i]->name, i < game.toFind / 2 ? "items_mc_left" : "items_mc_right");
    }
  }
  // Either shortage gives an empty list rather than a partial one. Here 14 places are enough in
  // all, but 2 on the left are one too few; below, the sides suffice, but 12 places are fewer than
  // 13.
  EXPECT_TRUE(MateriauDraw::drawPlaces(DifficultyLevel::Hard, places(2, 12)).empty());
  EXPECT_TRUE(MateriauDraw::drawPlaces(DifficultyLevel::Hard, places(6, 6)).empty());
}

}  // namespace
}  // namespace tumblewick::vidadavUdirad
