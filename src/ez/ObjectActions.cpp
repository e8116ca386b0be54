/*
 * `Spawn` finds a description, has the scene sprite make a clone from it, and runs its sub-actions
 * on that clone; `Dispose` disposes its input.
 */
#include "ez/ObjectActions.h"

#include "engine/scene/SceneSprite.h"

namespace ez {

using namespace engine;

void Spawn::describe(Class<Spawn>& type) {
  type.path("ez.Spawn",
            "Puts a clone of its input in front in its layer, and runs its sub-actions on it.")
      .extends<ActionGroup>();
}

Completion Spawn::onRunAsync(const EntityPtr& input) {
  const auto scene = scriptEntity()->findUp<SceneSprite>();
  if (!scene) return {};

  const auto object = input->get<SceneObject>();
  // An input that is an object supplies its own description. Otherwise `target` is looked up in
  // the scene's file, which also finds an object that has not been spawned.
  const ObjectInfoPtr description = object ? object->info : scene->info().object(target);
  // An empty `target` names nothing, so a description found under it is not used.
  if (!description || (!object && target.empty())) return {};

  const EntityPtr clone = scene->spawn(description);
  if (!clone) return {};
  // An actor gets its body and its pointer messages only in `onStart`, so the clone is started
  // before the sub-actions use it.
  clone->startNow();
  return runSubActions(clone);
}

void Dispose::describe(Class<Dispose>& type) {
  type.path("ez.Dispose", "Removes its input from the scene for good.").extends<Action>();
}

void Dispose::onRun(const EntityPtr& input) {
  input->dispose();
}

}  // namespace ez
