/*
 * Turns the scene's group descriptions into lists of actions when the script is added, and runs
 * the list named like an arriving message. Runs can nest when one group sets off another; the
 * nested calls share a depth and a runaway flag, which stop a group that keeps starting itself.
 */
#include "engine/scene/SceneScript.h"

#include "engine/System.h"

namespace engine {

SceneScript::SceneScript(SceneInfoPtr scene) : _scene(std::move(scene)) {}

Signal<std::string>& SceneScript::messageReached() {
  static Signal<std::string> signal;
  return signal;
}

Completion SceneScript::runGroup(std::string_view name, const EntityPtr& input) {
  const auto group = _groups.find(name);
  if (group == _groups.end()) return {};
  // The depth counts calls still on the stack: the 33rd nested one finds it at 32 and is refused,
  // and the flag keeps the report to one.
  if (_depth == deepestNesting && !_isRunaway) {
    reportProblem(_scene->origin + ": the group " + inQuotes(name) +
                  " sets itself off without end");
    // Nothing more starts until all of this has unwound, or a group that branches would take ages.
    _isRunaway = true;
  }
  if (_isRunaway) return Promise::failed("a group sets itself off without end");

  // An action may drop the script, whose members are still used after the run.
  const auto keep = shared_from_this();
  ++_depth;
  Promise run = runInSequence(group->second, input);
  if (--_depth == 0) _isRunaway = false;
  return run;
}

void SceneScript::onAdded() {
  // Of groups with the same name the first is kept.
  for (const GroupInfo& group : _scene->groups) _groups.emplace(group.name, build(group.actions));
}

bool SceneScript::onMessage(std::string_view name, const MessageArgument& argument) {
  const auto* input = std::get_if<EntityPtr>(&argument);
  if (input == nullptr || !*input || !entity()->isUnderRoot()) return false;
  messageReached().emit(std::string(name));
  return runGroup(name, *input).has_value();
}

std::vector<ActionPtr> SceneScript::build(const std::vector<ActionInfo>& infos) {
  std::vector<ActionPtr> actions;
  for (const ActionInfo& info : infos) {
    const auto action = System::current().classes().buildAs<Action>(info.classPath, info.properties,
                                                                    *_scene, info.origin);
    // An action that cannot be built is left out, and the rest of the group is kept.
    if (!action) continue;
    action->_script = shared(this);
    if (auto* group = dynamic_cast<ActionGroup*>(action.get())) {
      group->subActions = build(info.subActions);
    }
    actions.push_back(action);
  }
  return actions;
}

}  // namespace engine
