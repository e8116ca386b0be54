/*
 * Plays the forest game through to its success scene in repeated turns. Each turn looks at the top
 * scene, chooses the one button wanted there and taps it if it is there. Menus and dialogs are
 * answered from a fixed table; during a run the next answer is read from the manager's course.
 */
#include "forest/player/ForestPlayer.h"

#include <array>

#include "playthrough/player/Moves.h"
#include "tumblewick/viraruDoz/ViraruDozManager.h"

namespace playthrough {
namespace {

constexpr Pace pace{.limitSeconds = 300, .secondsBetweenTurns = 0.2};

constexpr std::array<WayOn, 7> waysOn{{
    {"MenuScene", "forestCard"},
    {"forestSplash", "play"},
    {"forestDifficultySelection", "Easy"},
    {"forestHelpModal", "play"},
    {"forestQuitModal", "no"},
    {"forestaodaModal", "no"},
    {"forestNextModal", "again"},
}};

/// Empty where there is nothing to do but watch.
std::string wantedButton(const std::string& scene) {
  if (const auto button = buttonFor(waysOn, scene); !button.empty()) return std::string(button);
  const auto game = tumblewick::viraruDoz::ViraruDozManager::playing();
  if (!game || game->get_nbObstaclesLeft() <= 0) return {};
  const auto& course = game->get_obstaclesSequence().obstacles;
  // Counts back from the end: with the course 3, 1, 4 and two left, this gives 1. The check above
  // keeps it from reading `end` itself.
  return forestButton(*(course.end() - game->get_nbObstaclesLeft()));
}

}  // namespace

std::string forestButton(int obstacleNo) {
  return "button" + std::to_string(obstacleNo);
}

bool finishForestGame(drive::Driver& driver, double hz) {
  letGoAndSettle(driver, hz);
  return takeTurns(driver, hz, pace, [&] {
    if (isStayingAt(driver, "forestSuccess")) return true;
    tapIfThere(driver, wantedButton(driver.topScene()), hz);
    return false;
  });
}

}  // namespace playthrough
