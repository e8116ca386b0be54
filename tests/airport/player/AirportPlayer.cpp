#include "airport/player/AirportPlayer.h"

#include <array>
#include <cmath>

#include "airport/player/Hand.h"
#include "engine/scene/Director.h"

namespace playthrough {
namespace {

using namespace airport;

constexpr double limitSeconds = 600;

struct WayOn {
  std::string_view scene;
  std::string_view button;
};

constexpr std::array<WayOn, 8> waysOn{{
    {"MenuScene", "airportCard"},
    {"vidadavUdiradSplash", "play"},
    {"airportDifficultySelection", "Easy"},
    {"airportHelpModal", "play"},
    {"airportPipsyModal", "play"},
    {"airportQuitModal", "no"},
    {"airportaodaModal", "no"},
    {"airportNextModal", "again"},
}};

bool isAtEnding(drive::Driver& driver) {
  return driver.topScene() == "airportSuccess" && engine::toText(driver.get("isLeaving")) != "1" &&
         !driver.system().root()->findDown<engine::Director>()->isInTransition();
}

void work(Hand& hand) {
  if (hand.tapIfThere("introduction")) return;
  const auto mosko = game().get_mosko();
  if (mosko->get_isCarryingItem()) return hand.steerTo(*game().get_trou());

  const auto offered = offeredMaterial();
  if (offered && offered->get_isToFind()) {
    hand.tapIfThere("pickUp");
  } else if (const auto wanted = nearestMaterial(/*isToFind=*/true)) {
    hand.steerTo(*wanted);
  } else {
    hand.letGo();
  }
}

}  // namespace

bool finishAirportGame(drive::Driver& driver, double hz) {
  Hand hand(driver, hz);
  // Whatever was being pressed takes its course first.
  hand.letGo();
  driver.step(std::llround(hz / 2), hz);

  const std::uint64_t lastFrame = driver.frame() + std::llround(limitSeconds * hz);
  while (driver.frame() < lastFrame) {
    if (isAtEnding(driver)) return true;
    const std::string scene = driver.topScene();
    if (scene == "vidadavUdirad") {
      work(hand);
    } else {
      hand.letGo();
      for (const WayOn& way : waysOn) {
        if (way.scene == scene) hand.tapIfThere(way.button);
      }
    }
    driver.step(1, hz);
  }
  return false;
}

}  // namespace playthrough
