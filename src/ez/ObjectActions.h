// The actions that bring an object into a scene and take one out of it.
#pragma once

#include "engine/scene/Action.h"

namespace ez {

/// Clones the input, which is usually a `target` that is not spawned itself, and runs the
/// sub-actions on the clone. The clone has started by then. No `target` ever finds it.
class Spawn : public engine::ActionGroup {
 public:
  static void describe(engine::Class<Spawn>& type);

 protected:
  engine::Completion onRunAsync(const engine::EntityPtr& input) override;
};

/// The delays and tweens that run on the input go with it, and never complete.
class Dispose : public engine::Action {
 public:
  static void describe(engine::Class<Dispose>& type);

 protected:
  void onRun(const engine::EntityPtr& input) override;
};

}  // namespace ez
