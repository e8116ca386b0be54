/*
 * Plays the race by looking at the screen and tapping. On each turn finishRace() asks which scene
 * is on top: in the race it taps the arrow for the obstacle ahead, elsewhere the button that the
 * tables name for that scene. An ending counts only once a race has been seen.
 */
#include "race/player/RacePlayer.h"

#include <array>
#include <cmath>
#include <string_view>

#include "playthrough/player/Moves.h"

namespace playthrough {
namespace {

constexpr Pace pace{.limitSeconds = 180, .secondsBetweenTurns = 0.1};
/// From the vehicle's y to the near edge of the obstacle that it is waiting at, at the most.
constexpr double obstacleReach = 400;

constexpr auto waysOn = std::to_array<WayOn>({
    {"MenuScene", "raceCard"},
    {"ziruraDadaLoader", "play"},
    {"wheeloSelection", "Minka"},
    {"difficultySelection", "Easy"},
    {"helpModal1", "play"},
    {"helpModal2", "play"},
    {"helpModal3", "play"},
    {"aodaModal", "no"},
    {"quitModal", "no"},
    {"nextModal", "again"},
});

// Kept apart from waysOn, because these scenes can end the run while those are only passed
// through.
constexpr auto endings = std::to_array<WayOn>({
    {"failModal", "again"},
    {"successModal", "again"},
    {"successModalNoBadge", "again"},
    {"successModalNoBadgeEasy", "again"},
});

struct Answer {
  std::string_view tile;
  std::string_view arrow;
};

constexpr auto answers = std::to_array<Answer>({
    {"WRIII_G1_track_left", "arrowLeft"},
    {"WRIII_G1_track_right", "arrowRight"},
    {"WRIII_G1_track_hole", "arrowUp"},
    {"WRIII_G1_track_narrow", "arrowDown"},
});

/// Empty unless the vehicle glows.
std::string_view awaitedArrow(drive::Driver& driver) {
  // Only the chosen vehicle needs to be there; the others are skipped, as is one that does not
  // glow.
  for (const std::string_view name : {"minka", "rolo", "tumbo"}) {
    const auto vehicle = driver.find(name);
    if (!vehicle || vehicle->state != "glow") continue;
    for (const Answer& answer : answers) {
      for (const drive::Object& tile : driver.tree(answer.tile)) {
        // With the vehicle at y 600, a near edge at 321 is 279 away and counts. The first match
        // wins in the order of `answers`, so the reach must not take in two obstacles.
        if (std::abs(vehicle->y - tile.box.bottom()) < obstacleReach) return answer.arrow;
      }
    }
  }
  return {};
}

}  // namespace

bool finishRace(drive::Driver& driver, double hz) {
  letGo(driver);  // Whoever played before may have left the pointer down.
  bool hasRaced = false;
  return takeTurns(driver, hz, pace, [&] {
    const std::string scene = driver.topScene();
    if (scene == "ziruraDada") {
      hasRaced = true;
      tapIfThere(driver, awaitedArrow(driver), hz);
    } else if (const auto again = buttonFor(endings, scene); !again.empty()) {
      // An ending left over from an earlier race is tapped away instead of being taken for the
      // result.
      if (hasRaced) return true;
      tapIfThere(driver, again, hz);
    } else {
      tapIfThere(driver, buttonFor(waysOn, scene), hz);
    }
    return false;
  });
}

}  // namespace playthrough
