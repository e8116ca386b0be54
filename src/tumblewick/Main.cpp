/*
 * Brings the application up in a fixed order: the controller, the active game if the start scene
 * belongs to one, the packs, and last the scenes. The scenes wait for the packs, so that the first
 * one finds its assets loaded.
 */
#include "tumblewick/Main.h"

#include <algorithm>

#include "engine/System.h"
#include "engine/assets/AssetManager.h"
#include "engine/assets/ProjectConfig.h"
#include "ez/EzApp.h"
#include "tumblewick/Controller.h"

namespace tumblewick {

Main::Main(std::vector<GameModule> games, std::string startScene, std::vector<std::string> packs)
    : _games(std::move(games)), _startScene(std::move(startScene)), _packs(std::move(packs)) {}

void Main::onStart() {
  // The controller comes first because the next call reaches it through its static instance,
  // without a null check.
  entity()->emplace<Controller>(_games);
  activateGameOfStartScene();
  if (_packs.empty()) return startScenes();

  const auto assets = entity()->getOrAdd<engine::AssetManager>();
  after(assets->loadAll(_packs), [this] { startScenes(); });
}

void Main::activateGameOfStartScene() const {
  const auto packs = engine::System::current().config().packsOf(_startScene);
  for (const GameInfo& info : allGames) {
    // The scene counts as a game's if its packs include that game's pack; if none do, no game is
    // activated.
    if (std::ranges::find(packs, info.pack) == packs.end()) continue;
    Controller::instance->set_activeGame(
        {.progress = 1, .loaded = true, .game = info.game, .scene = std::string(info.firstScene)});
  }
}

void Main::startScenes() const {
  entity()->emplace<ez::EzApp>(_startScene);
}

}  // namespace tumblewick
