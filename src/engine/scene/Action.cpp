/*
 * Runs one step of a script and turns every outcome into a promise. `run` settles the input, then
 * calls `onRun` and `onRunAsync` in that order; groups pass their input on to `runInSequence`,
 * which calls `run` again for each sub-action. The link to the script is weak, so each use asks
 * `script()` whether the scene is still there.
 */
#include "engine/scene/Action.h"

#include "engine/core/Problem.h"
#include "engine/scene/SceneScript.h"
#include "engine/scene/SceneSprite.h"

namespace engine {

void Action::describe(Class<Action>& type) {
  type.path("engine.Action", "The base of every action.").hidden();
  type.property("target", &Action::target, "The object to act on, in place of the input.",
                Names::Object);
}

Promise Action::run(EntityPtr input) {
  if (!script()) return Promise::failed("the action's scene has gone");
  if (!target.empty()) {
    const auto scene = scriptEntity()->findUp<SceneSprite>();
    // A named target replaces the caller's input even when it is not found; the run then fails
    // instead of acting on the wrong object.
    input = scene ? scene->object(target) : nullptr;
    if (!input) return Promise::failed("the scene has no object " + inQuotes(target));
  }
  if (!input) input = Entity::none();

  const auto keep = shared_from_this();  // The action may dispose the scene that holds it.
  try {
    // If this throws, `onRunAsync` is skipped. Exceptions other than `DataError` pass through to
    // the caller.
    onRun(input);
    const Completion completion = onRunAsync(input);
    return completion ? *completion : Promise::succeeded();
  } catch (const DataError& error) {
    reportProblem(error.what());
    return Promise::failed(error.what());
  }
}

// Being attached is not enough: the scene counts as gone as soon as the script's entity or one
// above it is disposed.
std::shared_ptr<SceneScript> Action::script() const {
  const auto owner = _script.lock();
  if (!owner || !owner->isAttached()) return nullptr;
  // A scene's own components go before its script does, and a sound that stops with them lets the
  // sequence that waited for it go on.
  for (auto at = owner->entity(); at; at = at->parent()) {
    if (at->isDisposed()) return nullptr;
  }
  return owner;
}

EntityPtr Action::scriptEntity() const {
  const auto owner = script();
  return owner ? owner->entity() : Entity::none();
}

void ActionGroup::describe(Class<ActionGroup>& type) {
  type.path("engine.ActionGroup", "The base of every action with sub-actions.")
      .extends<Action>()
      .hidden();
}

Promise ActionGroup::runSubActions(const EntityPtr& input) const {
  return runInSequence(subActions, input);
}

Completion Condition::onRunAsync(const EntityPtr& input) {
  // An empty optional differs from both true and false, so no answer stops here even when false is
  // expected. The empty completion counts as success, and the surrounding sequence goes on.
  if (test(input) != isTrue) return {};
  return runSubActions(input);
}

Promise runInSequence(const std::vector<ActionPtr>& actions, const EntityPtr& input) {
  Completion chain;
  for (const ActionPtr& action : actions) {
    // Only the first action runs inside this loop. The later ones capture their pointers by value,
    // as the list may be gone when their turn comes.
    chain =
        chain ? chain->then([action, input] { return action->run(input); }) : action->run(input);
  }
  return chain ? *chain : Promise::succeeded();
}

}  // namespace engine
