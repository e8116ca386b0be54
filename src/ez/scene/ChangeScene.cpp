/*
 * Feeds the action's properties to the base class, which does the loading and the change of scene.
 */
#include "ez/scene/ChangeScene.h"

namespace ez {

using namespace engine;

void ChangeScene::describe(Class<ChangeScene>& type) {
  type.path("ez.scene.ChangeScene", "Loads a scene and replaces the whole stack by it.")
      .extends<SceneAction>();
  type.property("scene", &ChangeScene::scene, "The scene to show.", Names::Scene);
  type.message("onLoadError", &ChangeScene::onLoadError, "A pack has failed to load.");
  type.property("loadingScene", &ChangeScene::loadingScene,
                "Replaces the stack while missing packs load.", Names::Scene);
  type.property("disposeUnusedAssets", &ChangeScene::disposeUnusedAssets,
                "Releases the packs that only the scenes left behind needed.");
}

Completion ChangeScene::onRunAsync(const EntityPtr& input) {
  // The braces fill the route by position: the loading scene comes before the error message,
  // unlike in this class. Both are strings, so the compiler wouldn't notice a swap.
  return changeScene(input, {scene, loadingScene, onLoadError}, disposeUnusedAssets);
}

}  // namespace ez
