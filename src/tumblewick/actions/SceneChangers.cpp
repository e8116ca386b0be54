/*
 * Works out the destination when the action runs, then leaves the change itself to the `ez` base
 * classes. One action reads the scene from the loading bar in its input, the other from the record
 * of the active game in `Controller`.
 */
#include "tumblewick/actions/SceneChangers.h"

#include "tumblewick/Controller.h"
#include "tumblewick/MenuLoadingBar.h"

namespace tumblewick {

void MenuBarSceneChanger::describe(engine::Class<MenuBarSceneChanger>& type) {
  type.path("tumblewick.actions.MenuBarSceneChanger",
            "Changes to the scene that its input, a MenuLoadingBar, names.")
      .extends<ez::ChangeScene>();
}

engine::Completion MenuBarSceneChanger::onRunAsync(const engine::EntityPtr& input) {
  const auto bar = input->get<MenuLoadingBar>();
  if (!bar) return {};
  // Overwrites the inherited property before the base class runs, so a scene set in the script
  // does not count.
  scene = bar->sceneToChangeTo;
  return ChangeScene::onRunAsync(input);
}

void ChangeSceneToGameScene::describe(engine::Class<ChangeSceneToGameScene>& type) {
  type.path("tumblewick.actions.ChangeSceneToGameScene",
            "Changes to the first scene of the active game.")
      .extends<ez::SceneAction>();
  type.message("onLoadError", &ChangeSceneToGameScene::onLoadError,
               "When the game's pack has failed to load.");
}

engine::Completion ChangeSceneToGameScene::onRunAsync(const engine::EntityPtr& input) {
  const auto game = Controller::instance->get_activeGame();
  if (!game) return {};
  // The menu's load of the game has failed already, and said why. Another would say it again.
  if (game->promise && game->promise->hasFailed()) {
    scriptEntity()->sendUp(onLoadError, input);
    // The failure is passed on as well as the message, so that whatever waits for this action does
    // not take it for done.
    return engine::Promise::failed(game->promise->error());
  }
  return changeScene(input, {.scene = game->scene, .onLoadError = onLoadError},
                     /*disposeUnused=*/false);
}

}  // namespace tumblewick
