#include "tumblewick/actions/GameLoader.h"

#include "engine/System.h"
#include "engine/assets/AssetManager.h"
#include "engine/host/Analytics.h"
#include "ez/Nearest.h"
#include "tumblewick/Controller.h"

namespace tumblewick {

namespace {

/// A load writes only to its own record, also when another game has been chosen meanwhile.
void keepUpToDate(const std::weak_ptr<ActiveGame>& record, const engine::Promise& load) {
  load.onProgress([record](double fraction) {
    if (const auto game = record.lock()) game->progress = fraction;
  });
  load.then([record] {
    if (const auto game = record.lock()) {
      game->progress = 1;
      game->loaded = true;
    }
  });
}

/// Two cards pressed in quick succession load two games. No scene would ever release the first,
/// and the packs share names, so the second would get its pictures.
void releaseInactiveGames(engine::AssetManager& assets) {
  const auto active = Controller::instance->get_activeGame()->game;
  for (const GameInfo& info : allGames) {
    if (info.game != active && assets.isLoaded(info.pack)) assets.release(info.pack);
  }
}

}  // namespace

void GameLoader::describe(engine::Class<GameLoader>& type) {
  type.path("tumblewick.actions.GameLoader", "Makes a game the active one and starts its load.")
      .extends<engine::Action>();
  type.property("game", &GameLoader::game, "The game.");
  type.message("onError", &GameLoader::onError, "When its pack has failed to load.");
}

void GameLoader::onRun(const engine::EntityPtr& input) {
  const auto assets = ez::nearest<engine::AssetManager>(scriptEntity());
  if (!assets) return;

  const GameInfo& info = infoOf(game);
  engine::System::current().analytics().sendScreenView(std::string(info.pack));

  const auto load = engine::Promise::all({assets->load(info.pack)});
  Controller::instance->set_activeGame(
      {.promise = load, .game = game, .scene = std::string(info.firstScene)});
  keepUpToDate(Controller::instance->get_activeGame(), load);
  assets->after(load, [&manager = *assets] { releaseInactiveGames(manager); });
  load.onFailure([self = shared(this), input](const std::string& /*error*/) {
    self->scriptEntity()->sendUp(self->onError, input);
  });
}

}  // namespace tumblewick
