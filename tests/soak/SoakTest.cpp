/*
 * Plays for long stretches of the game's time to show that random play cannot strand it, that play
 * reaches the configured scenes, and that repeated games leave nothing behind. The first two tests
 * rely on `soak`, which throws on failure. The last one drives a single launch itself and compares
 * its counts after each round of three games.
 */
#include <gmock/gmock.h>

#include "config/EmbeddedConfig.h"
#include "engine/sound/Mixer.h"
#include "playthrough/fixture/Playthrough.h"
#include "soak/player/Soak.h"
#include "support/Memory.h"

namespace soak {
namespace {

// The sanitizers look harder and run slower.
#ifdef __SANITIZE_ADDRESS__
constexpr int randomMinutes = 4;
constexpr int gamesInARow = 9;
#else
constexpr int randomMinutes = 20;
// A multiple of three, as the last test expects the same number of badges from each game: 102
// games give 34 each.
constexpr int gamesInARow = 102;
#endif

class RandomPlay : public testing::TestWithParam<int> {};

TEST_P(RandomPlay, NeverLeavesAGameThatCannotBeFinished) {
  EXPECT_NO_THROW(soak(static_cast<std::uint64_t>(GetParam()), randomMinutes * 60));
}

// `Range` leaves out its end, so the seeds are 1 to 4.
INSTANTIATE_TEST_SUITE_P(Seed, RandomPlay, testing::Range(1, 5));

#ifndef __SANITIZE_ADDRESS__
TEST(AllScenes, AreReachedByPlaying) {
  const auto names = engine::ProjectConfig::parse(embeddedProjectConfig()).sceneNames();
  std::set<std::string> unseen(names.begin(), names.end());
  for (std::uint64_t seed = 100; seed < 140 && !unseen.empty(); ++seed) {
    for (const auto& scene : soak(seed, 10 * 60).scenesSeen) unseen.erase(scene);
  }
  EXPECT_THAT(unseen, testing::IsEmpty());
}
#endif

std::size_t countEntities(const engine::Entity& entity) {
  std::size_t count = 1;
  for (const auto& child : entity.children()) count += countEntities(*child);
  return count;
}

using LongAfternoon = playthrough::Playthrough;

TEST_F(LongAfternoon, NothingGrowsAfterTheFirstRoundOfTheThreeGames) {
  constexpr std::array cards{"raceCard", "forestCard", "airportCard"};
  constexpr std::size_t heapSlackBytes = 32 * 1024;  // The allocator's own caches vary.
  std::array<std::size_t, 3> firstCounts{};
  std::size_t firstHeap = 0;

  launch();
  for (int game = 1; game <= gamesInARow; ++game) {
    // Counting from 1 makes the order forest, airport, race, so a round is complete when the
    // remainder is 0.
    tap(cards.at(game % cards.size()));
    playBackToMenu(driver(), 30);
    if (game % cards.size() != 0) continue;

    stepSeconds(10);  // Until the menu has had its say.
    // `clear` alone would keep the capacity, which would count as heap in use. Swapping in an
    // empty container frees it.
    std::exchange(driver().messages, {}).clear();
    std::exchange(driver().sounds, {}).clear();
    const std::array counts{countEntities(*driver().system().root()), driver().picturesAlive(),
                            driver().system().mixer().playingCount()};
    // The first round sets the baseline, so whatever is loaded once and kept does not count as
    // growth.
    if (game == cards.size()) {
      firstCounts = counts;
      firstHeap = support::heapBytesInUse();
    }
    ASSERT_EQ(counts, firstCounts) << "entities, pictures and sounds after game " << game;
    ASSERT_LE(support::heapBytesInUse(), firstHeap + heapSlackBytes) << "after game " << game;
  }
  for (const auto* part : {"RNRaceScore", "viraruDozScore", "vidadavUdiradScore"}) {
    EXPECT_EQ(storedBadges().at(part).at("nbBadges"), gamesInARow / 3) << part;
  }
}

}  // namespace
}  // namespace soak
