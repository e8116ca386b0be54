/*
 * Checks the roads that the race makes up and how their tiles are laid while it runs. The first
 * tests call the generator directly, after a build() that sets the level it works by. The later
 * ones start a race and read the tiles back from its layers, lowest first.
 */
#include <algorithm>

#include "engine/core/Random.h"
#include "race/RaceTest.h"

namespace tumblewick::ziruraDada {
namespace {

using testing::ElementsAre;

class RaceRoad : public RaceTest {
 protected:
  static TileNames generate(const TileNames& choice, int nbObstacles) {
    return RaceScriptManager::generateRaceTiles(choice, nbObstacles, straight, 3);
  }
};

TEST_F(RaceRoad, HasItsLevelsObstaclesToppedUpAndSpacedOut) {
  struct Case {
    std::string level;
    int wanted;
    std::vector<std::ptrdiff_t> counts;
  };
  // Easy yields six obstacles though two are asked for, and no hole though only holes are chosen.
  // Medium fills up its nine with holes: 2 + 2 + 5.
  for (const Case& one : {Case{"Easy", 2, {3, 3, 0, 0}}, Case{"Medium", 9, {2, 2, 5, 0}},
                          Case{"Hard", 8, {2, 2, 2, 2}}}) {
    build({.level = one.level});
    const TileNames road = generate({hole}, one.wanted);
    const auto count = [&](const std::string& name) { return std::ranges::count(road, name); };
    EXPECT_EQ((std::vector{count(left), count(right), count(hole), count(narrow)}), one.counts);

    // Rebuilds the expected road from the obstacles alone, with four straights after a hole and
    // two after the others. This checks the spacing without knowing the random order.
    TileNames spaced(3, straight);
    for (const auto& name : road) {
      if (name == straight) continue;
      spaced.push_back(name);
      if (name != finish) spaced.insert(spaced.end(), name == hole ? 4 : 2, straight);
    }
    EXPECT_EQ(road, spaced);
    EXPECT_EQ(road.back(), finish);
  }
  // Still at the loop's last level, Hard: two each of the other three obstacles leave 28 - 6 = 22
  // narrow paths.
  EXPECT_EQ(std::ranges::count(generate({straight, narrow}, 28), narrow), 22);
}

TEST_F(RaceRoad, IsTheSameOnlyForTheOneRaceThatAsksForIt) {
  build({.useNewTrack = false});
  const TileNames first = generate({left, right}, 40);
  // The request holds for a single call: the next one repeats the road and the one after makes a
  // new road. With forty obstacles, two random roads are most unlikely to agree by chance.
  root()->get<engine::PropertyBag>()->set("RNRace_useNewTrack", false);
  EXPECT_EQ(generate({left, right}, 40), first);
  EXPECT_NE(generate({left, right}, 40), first);
}

TEST_F(RaceRoad, GoesOnWithATutorialPartWhenAScriptSendsOne) {
  build({.obstacles = {straight, straight},
         .properties = R"(mediumTrackNames="track,WRIII_G1_track_hole,WRIII_G1_track_left")",
         .groups = R"(<group name="teach"><tumblewick.ziruraDada.actions.SendTutorialTracks/>
                      </group>)"});
  const auto laidBefore = std::ssize(tiles("road"));
  run("teach");
  run("teach");  // The list's last name is never shown.
  send(RaceEvent::Go);
  // The road built above has no hole, so both must come from the script.
  stepUntil([&] { return tiles("road", hole).size() == 2; });

  Texts names;
  for (const auto& tile : tiles("road")) names.push_back(tile->info->name);
  // Skips the tiles laid at the start. The index fits only while none of those has left the layer.
  EXPECT_THAT(Texts(names.begin() + laidBefore, names.begin() + laidBefore + 4),
              ElementsAre(hole, straight, straight, hole));
}

TEST_F(RaceRoad, CoversTheScreenWithoutSeamsAndWithFewTilesWhateverTheFramesAndTheMisses) {
  build({.obstacles = {left, hole, narrow, right}, .level = "Easy"});
  send(RaceEvent::Go);
  for (int frame = 0; frame < 4000; ++frame) {
    // Frames of uneven length, so that gaps from rounding or from long steps would show.
    step(1, 0.01 + 0.09 * engine::random::real());
    // From then on no obstacle counts, nor the finish.
    if (frame > 600 && race().get_speed() > 0) car().set_isEnabled(false);

    for (const char* layer : {"road", "grass"}) {
      const auto band = tiles(layer);
      ASSERT_GE(band.front()->bottomEdge(), 768) << layer;
      ASSERT_LE(band.back()->topEdge(), 0) << layer;
      ASSERT_LT(band.size(), 40) << layer;
      // The list runs upwards, so each tile's bottom edge has to meet the top edge of the one
      // before it.
      for (std::size_t i = 1; i < band.size(); ++i) {
        ASSERT_NEAR(band[i]->bottomEdge(), band[i - 1]->topEdge(), 1e-6) << layer;
      }
    }
    for (const auto& house : tiles("props")) {
      const double x = house->get_sprite()->x.get();
      // A house is 390 wide, 195 to each side of x. It has to end by 343 or begin at 681 or later,
      // which keeps the middle free.
      ASSERT_TRUE(x + 195 <= 291 + 52 || x - 195 >= 733 - 52) << x;
    }
  }
  // Without these the loop could pass with no miss and no house ever seen.
  EXPECT_GT(std::ranges::count(messages, "onFailedToReact"), 3);
  EXPECT_TRUE(tiles("road", finish).empty());
  EXPECT_FALSE(tiles("props").empty());
}

}  // namespace
}  // namespace tumblewick::ziruraDada
