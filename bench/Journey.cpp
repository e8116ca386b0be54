/*
 * Lets a driver play whole games in the real window and times the frames that are drawn. The
 * driver reaches the game through `takeInput` and `runFrame`: the time of the input is kept and
 * charged to the frame that follows. Tallies by kind of picture build up over all games played,
 * until `figures` turns them into rates.
 */
#include "bench/Journey.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "tumblewick/viraruDoz/Iris.h"

namespace bench {
namespace {

constexpr int framesPerSecond = 60;
constexpr int framesPerPicture = 8;  // Drawing them all would only take longer.
constexpr int endingSeconds = 5;
constexpr int patienceSeconds = 60;

constexpr std::array gameScenes{"ziruraDada", "viraruDoz", "vidadavUdirad"};

bool isEnding(std::string_view scene) {
  return scene.starts_with("successModal") || scene.ends_with("Success") || scene == "failModal";
}

}  // namespace

void Journey::playToTheEnding(Player player) {
  goToTheMenu();
  // Seeded only once the menu is up, so that a game's random draws do not depend on what was
  // played before it.
  engine::random::seed(1);
  if (!player(_driver, framesPerSecond)) {
    throw std::runtime_error("the player is stuck in " + _game.topScene());
  }
  for (int second = 0; second < endingSeconds; ++second) _driver.step(framesPerSecond);
}

void Journey::goToTheMenu() {
  for (int second = 0; _game.topScene() != "MenuScene"; ++second) {
    if (second == patienceSeconds) throw std::runtime_error("no way home from " + _game.topScene());
    // Tried once in each second of game time, since home may not be pressable yet.
    if (const auto home = _driver.find("home"); home && home->pressable) _driver.tap("home");
    _driver.step(framesPerSecond);
  }
}

void Journey::takeInput(const std::function<void()>& submit) {
  const Stopwatch watch;
  submit();
  _inputMilliseconds += watch.milliseconds();
}

void Journey::runFrame(double dt) {
  const Stopwatch watch;
  system().update(dt);
  // Cleared even when this frame is not drawn, so that the cost of old input cannot land on a
  // later picture.
  const double inputMilliseconds = std::exchange(_inputMilliseconds, 0);
  // The first frame of a new scene is always drawn and timed, whatever its number.
  const bool isNewScene = std::exchange(_lastScene, _game.topScene()) != _game.topScene();
  if (!isNewScene && _driver.frame() % framesPerPicture != 0) return;

  // The update is already done, so the picture is shown with no further time passing.
  _game.desktop().showFrame(system(), 0);
  const double milliseconds = inputMilliseconds + watch.milliseconds();
  Tally& tally = _tallies[kindOfPicture()];
  ++tally.frames;
  tally.milliseconds += milliseconds;
  if (isNewScene) {
    _longestNewSceneMilliseconds = std::max(_longestNewSceneMilliseconds, milliseconds);
  }
}

std::string Journey::kindOfPicture() {
  const auto director = system().root()->get<engine::Director>();
  const std::string scene = _game.topScene();
  // The first match wins. An ending that lies over its game makes two scenes, so it must be asked
  // for before "dialog".
  if (director->isInTransition()) return "transition";
  if (isEnding(scene)) return "ending";
  if (director->scenes().size() > 1) return "dialog";
  if (director->topScene()->findDown<tumblewick::viraruDoz::Iris>()) return "iris";
  return std::ranges::count(gameScenes, scene) > 0 ? "play" : "menus";
}

Figures Journey::figures() const {
  Figures figures{{"new_scene_worst_frame_ms", _longestNewSceneMilliseconds}};
  for (const auto& [kind, tally] : _tallies) {
    // 8 frames in 100 ms give 80.
    figures[kind + "_fps"] = 1000.0 * tally.frames / tally.milliseconds;
  }
  return figures;
}

}  // namespace bench
