/*
 * Alternates random play with competent play and turns what goes wrong into an exception. `soak`
 * launches the game, lets a `RandomPlayer` loose for a spell, then calls `playBackToMenu`, which
 * picks a finisher by the pack of the top scene and waits for each stage with a time limit.
 * Problems reported by the engine are kept in a string and thrown after the spell, so the same
 * handler adds the seed, spell and time to either kind of failure.
 */
#include "soak/player/Soak.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "airport/player/AirportPlayer.h"
#include "engine/assets/ProjectConfig.h"
#include "engine/core/Problem.h"
#include "engine/scene/SceneScript.h"
#include "forest/player/ForestPlayer.h"
#include "race/player/RacePlayer.h"
#include "soak/player/RandomPlayer.h"

namespace soak {
namespace {

using drive::Driver;

// Ties a pack to the function that plays its game to the end. That function returns false when the
// game cannot be finished.
struct Player {
  std::string_view pack;
  bool (*finish)(Driver&, double framesPerSecond);
};

constexpr std::array<Player, 3> players{{{"game_ZiruraDada", playthrough::finishRace},
                                         {"game_ViraruDoz", playthrough::finishForestGame},
                                         {"game_VidadavUdirad", playthrough::finishAirportGame}}};

constexpr double patienceSeconds = 20;
/// A press that has just been made takes this long to lead anywhere.
constexpr double settlingSeconds = 3;
constexpr std::size_t messagesToTell = 25;

/// Of the game whose scene is on top, or null.
const Player* playerFor(Driver& driver) {
  const auto packs = driver.system().config().packsOf(driver.topScene());
  // Only the first of the scene's packs decides which game it belongs to.
  const auto* found = std::ranges::find(players, packs.empty() ? "" : packs.front(), &Player::pack);
  return found == players.end() ? nullptr : found;
}

void await(Driver& driver, double framesPerSecond, const std::string& what, const auto& holds) {
  // The condition is tested before any frame, so no time passes if it holds already. The limit is
  // in the game's time, not the clock's.
  for (const double end = driver.seconds() + patienceSeconds; !holds();) {
    if (driver.seconds() > end) throw std::runtime_error("waited in vain for " + what);
    driver.step(1, framesPerSecond);
  }
}

bool canPress(Driver& driver, std::string_view name) {
  const auto object = driver.find(name);
  return object && object->pressable;
}

}  // namespace

void playBackToMenu(Driver& driver, double framesPerSecond) {
  const auto isOnMenu = [&] { return canPress(driver, "raceCard"); };
  // Without this pause the menu could still look ready while the spell's last press is about to
  // open a game. At 60 frames a second it is 180 frames.
  driver.step(static_cast<std::uint64_t>(settlingSeconds * framesPerSecond), framesPerSecond);
  await(driver, framesPerSecond, "a game or the menu",
        [&] { return playerFor(driver) || isOnMenu(); });
  if (const Player* player = playerFor(driver)) {
    if (!player->finish(driver, framesPerSecond))
      throw std::runtime_error("the game cannot be finished");
    await(driver, framesPerSecond, "the way home", [&] { return canPress(driver, "home"); });
    driver.tap("home");
    await(driver, framesPerSecond, "the menu", isOnMenu);
  }
  // A pressable menu is not enough: scenes left below it would pile up from spell to spell.
  if (driver.scenes().size() != 1) throw std::runtime_error("a scene was left under the menu");
}

Tally soak(std::uint64_t seed, double seconds, const std::filesystem::path& lastPicture) {
  std::string problem;
  // Declared before the driver, so it catches problems from the launch itself and outlives the
  // driver's teardown.
  const engine::ProblemCatcher catcher([&](const std::string& text) { problem = text; });
  Driver driver({.seed = seed});
  RandomPlayer child(driver, seed);
  Tally tally;
  // Every scene sends a message when it starts.
  const auto watch = driver.system().root()->emplace<engine::Component>();
  watch->listen(engine::SceneScript::messageReached(),
                [&] { tally.scenesSeen.insert(driver.topScene()); });

  try {
    for (; driver.seconds() < seconds; ++tally.spells) {
      // Emptied for each spell, so a failure quotes only messages of its own spell and the logs do
      // not grow for hours.
      driver.messages.clear();
      driver.sounds.clear();
      child.playASpell();
      playBackToMenu(driver, child.framesPerSecond());
      if (!problem.empty()) throw std::runtime_error(problem);
    }
  } catch (const std::exception& error) {
    if (!lastPicture.empty()) driver.shot(lastPicture);
    const auto& all = driver.messages;
    // Keeps the start of the quoted range inside the list: of 10 messages all are told, of 400 the
    // last 25. It is signed for the iterator arithmetic below.
    const auto told = static_cast<std::ptrdiff_t>(std::min(all.size(), messagesToTell));
    throw std::runtime_error(fmt::format(
        "seed {}, spell {}, {} frames a second, at {:.1f} s in {}: {}\n  last messages: {}", seed,
        tally.spells, child.framesPerSecond(), driver.seconds(), fmt::join(driver.scenes(), " > "),
        error.what(), fmt::join(all.end() - told, all.end(), " ")));
  }
  // The listener refers to `tally`, a local that is destroyed before `driver`, so it stops
  // listening first.
  watch->dispose();
  tally.seconds = driver.seconds();
  return tally;
}

}  // namespace soak
