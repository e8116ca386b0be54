#include "race/player/RacePlayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace playthrough {
namespace {

constexpr double patienceSeconds = 180;
constexpr double looksPerSecond = 10;
/// From the vehicle's y to the near edge of the obstacle that it is waiting at, at the most.
constexpr double obstacleReach = 400;

struct Press {
  std::string_view at;
  std::string_view button;
  bool isEnding = false;
};

constexpr auto wayToTheRace = std::to_array<Press>({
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
    {"failModal", "again", true},
    {"successModal", "again", true},
    {"successModalNoBadge", "again", true},
    {"successModalNoBadgeEasy", "again", true},
});

constexpr auto answers = std::to_array<Press>({
    {"WRIII_G1_track_left", "arrowLeft"},
    {"WRIII_G1_track_right", "arrowRight"},
    {"WRIII_G1_track_hole", "arrowUp"},
    {"WRIII_G1_track_narrow", "arrowDown"},
});

/// Empty unless the vehicle glows.
std::string_view awaitedArrow(drive::Driver& driver) {
  for (const std::string_view name : {"minka", "rolo", "tumbo"}) {
    const auto vehicle = driver.find(name);
    if (!vehicle || vehicle->state != "glow") continue;
    for (const Press& answer : answers) {
      for (const drive::Object& tile : driver.tree(answer.at)) {
        if (std::abs(vehicle->y - tile.box.bottom()) < obstacleReach) return answer.button;
      }
    }
  }
  return {};
}

void tapIfInReach(drive::Driver& driver, std::string_view name, double hz) {
  const auto object = name.empty() ? std::nullopt : driver.find(name);
  if (!object || !object->visible || !object->touchPoint) return;
  driver.down(*object->touchPoint);
  driver.step(1, hz);
  driver.up(*object->touchPoint);
}

}  // namespace

bool finishRace(drive::Driver& driver, double hz) {
  driver.up({});  // Whoever played before may have left the pointer down.
  const auto framesPerLook = static_cast<std::uint64_t>(std::ceil(hz / looksPerSecond));
  const auto lastFrame = driver.frame() + static_cast<std::uint64_t>(patienceSeconds * hz);
  bool hasRaced = false;

  for (; driver.frame() < lastFrame; driver.step(framesPerLook, hz)) {
    const std::string scene = driver.topScene();
    if (scene == "ziruraDada") {
      hasRaced = true;
      tapIfInReach(driver, awaitedArrow(driver), hz);
    } else if (const auto way = std::ranges::find(wayToTheRace, scene, &Press::at);
               way != wayToTheRace.end()) {
      if (way->isEnding && hasRaced) return true;
      tapIfInReach(driver, way->button, hz);
    }
  }
  return false;
}

}  // namespace playthrough
