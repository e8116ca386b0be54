#include "forest/player/ForestPlayer.h"

#include <array>
#include <cmath>

#include "engine/display/Pointer.h"
#include "engine/scene/Director.h"
#include "tumblewick/viraruDoz/ViraruDozManager.h"

namespace playthrough {
namespace {

constexpr double limitSeconds = 300;
constexpr double glanceSeconds = 0.2;

constexpr std::array<std::pair<std::string_view, std::string_view>, 7> buttonOfScene{{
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
  for (const auto& [name, button] : buttonOfScene) {
    if (name == scene) return std::string(button);
  }
  const auto game = tumblewick::viraruDoz::ViraruDozManager::playing();
  if (!game || game->get_nbObstaclesLeft() <= 0) return {};
  const auto& course = game->get_obstaclesSequence().obstacles;
  return forestButton(*(course.end() - game->get_nbObstaclesLeft()));
}

}  // namespace

std::string forestButton(int obstacleNo) {
  return "button" + std::to_string(obstacleNo);
}

bool finishForestGame(drive::Driver& driver, double hz) {
  const auto wait = [&](double seconds) { driver.step(std::llround(std::ceil(seconds * hz)), hz); };
  // Whatever was being pressed takes its course first.
  driver.up(driver.system().pointer().position());
  wait(0.5);

  const std::uint64_t lastFrame = driver.frame() + std::llround(limitSeconds * hz);
  for (; driver.frame() < lastFrame; wait(glanceSeconds)) {
    const std::string scene = driver.topScene();
    if (scene == "forestSuccess" && engine::toText(driver.get("isLeaving")) != "1" &&
        !driver.system().root()->findDown<engine::Director>()->isInTransition()) {
      return true;
    }
    const auto button = driver.find(wantedButton(scene));
    if (!button || !button->pressable || !button->touchPoint) continue;
    driver.down(*button->touchPoint);
    driver.step(1, hz);
    driver.up(*button->touchPoint);
  }
  return false;
}

}  // namespace playthrough
