/*
 * Plays the repair to its end by looking, turn after turn, at the scene on top and doing one thing
 * about it. On the runway it takes a load to the hole, lifts an offered material that is on the
 * list, or steers to the nearest one that is. Elsewhere it lets go and taps the button that leads
 * on. No plan is kept between turns, so it can begin in any state.
 */
#include "airport/player/AirportPlayer.h"

#include <array>

#include "airport/player/Hand.h"
#include "playthrough/player/Moves.h"

namespace playthrough {
namespace {

using namespace airport;

constexpr Pace pace{.limitSeconds = 600};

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

void work(Hand& hand) {
  if (hand.tapIfThere("introduction")) return;
  const auto mosko = game().get_mosko();
  if (mosko->get_isCarryingItem()) return hand.steerTo(*game().get_trou());

  const auto offered = offeredMaterial();
  // An offered material that is not on the list is passed by, and the steering goes on.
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
  letGoAndSettle(driver, hz);
  return takeTurns(driver, hz, pace, [&] {
    // Asked before anything is tapped, so the ending is left standing.
    if (isStayingAt(driver, "airportSuccess")) return true;
    const std::string scene = driver.topScene();
    if (scene == "vidadavUdirad") {
      work(hand);
    } else {
      hand.letGo();
      hand.tapIfThere(buttonFor(waysOn, scene));
    }
    return false;
  });
}

}  // namespace playthrough
