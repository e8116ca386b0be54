#include "ez/scene/PushScene.h"

namespace ez {

using namespace engine;

void PushScene::describe(Class<PushScene>& type) {
  type.path("ez.scene.PushScene", "Loads a scene and puts it over the present one.")
      .extends<SceneAction>();
  type.property("scene", &PushScene::scene, "The scene to show.", Names::Scene);
  type.property("opaque", &PushScene::opaque, "Whether it hides the scenes below it.");
  type.message("onLoadError", &PushScene::onLoadError, "A pack has failed to load.");
  type.property("loadingScene", &PushScene::loadingScene,
                "Covers the present scene while missing packs load.", Names::Scene);
}

Completion PushScene::onRunAsync(const EntityPtr& input) {
  return pushScene(input, {scene, loadingScene, onLoadError}, opaque);
}

void PopScene::describe(Class<PopScene>& type) {
  type.path("ez.scene.PopScene", "Takes the top scene away.").extends<SceneAction>();
  type.property("disposeUnusedAssets", &PopScene::disposeUnusedAssets,
                "Has no effect: a pop releases no pack.");
}

void PopScene::onRun(const EntityPtr& /*input*/) {
  const auto director = getDirector();
  if (!director) return;

  // A button that is tapped twice pops again while its scene fades out. That must not take the
  // last scene, and leave the child with nothing to press.
  const auto stack = director->scenes();
  if (stack.size() == 1 && !scriptEntity()->isWithin(*stack.front())) return;
  director->popScene(createTransition());
}

}  // namespace ez
