// The steps of a scene script. The script builds each action once and reuses it for every run, so
// one action may be running on several inputs at a time.
//
// An action is no component: what it waits for may outlast its scene. A continuation that needs the
// action captures `shared(this)`.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/scene/ClassRegistry.h"

namespace engine {

class SceneScript;

/// How an action ends: when the promise settles or, with none, at once.
using Completion = std::optional<Promise>;

class Action : public Scriptable, public std::enable_shared_from_this<Action> {
 public:
  static void describe(Class<Action>& type);

  /// The name of an object of the scene, which then is the input.
  std::string target;

  /// Fails at once if the scene has gone or has no object `target`, and if a hook throws a
  /// `DataError`, which is reported.
  Promise run(EntityPtr input);

 protected:
  /// The input is never null, but it may be disposed; a run without one gets a disposed entity.
  virtual void onRun(const EntityPtr& /*input*/) {}
  virtual Completion onRunAsync(const EntityPtr& /*input*/) { return {}; }

  /// Null once the scene has gone.
  std::shared_ptr<SceneScript> script() const;
  /// The entity of the script and the scene sprite; a disposed one once the scene has gone.
  EntityPtr scriptEntity() const;

  template <typename Self>
  static std::shared_ptr<Self> shared(Self* self) {
    return {self->shared_from_this(), self};
  }

 private:
  friend class SceneScript;
  std::weak_ptr<SceneScript> _script;
};
using ActionPtr = std::shared_ptr<Action>;

/// An action with sub-actions, which it runs in sequence.
class ActionGroup : public Action {
 public:
  static void describe(Class<ActionGroup>& type);

  std::vector<ActionPtr> subActions;

 protected:
  Completion onRunAsync(const EntityPtr& input) override { return runSubActions(input); }
  Promise runSubActions(const EntityPtr& input) const;
};

/// A group that runs only when its test gives the expected answer. There is no else branch.
class Condition : public ActionGroup {
 public:
  /// The expected answer. A subclass that lets scenes set it declares it as a property.
  bool isTrue = true;

 protected:
  /// With no answer the sub-actions do not run, whatever was expected.
  virtual std::optional<bool> test(const EntityPtr& input) = 0;
  Completion onRunAsync(const EntityPtr& input) final;
};

/// Starts the first action at once, and each further one when the one before has completed.
Promise runInSequence(const std::vector<ActionPtr>& actions, const EntityPtr& input);

}  // namespace engine
