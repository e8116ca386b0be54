// Waits. The time is counted on a child of the input, so it stands still while the input is not
// updated, and a delay whose input is disposed never ends.
#pragma once

#include "engine/scene/Action.h"

namespace ez {

class Delay : public engine::Action {
 public:
  static void describe(engine::Class<Delay>& type);

  double duration = 1;  ///< Seconds.

 protected:
  engine::Completion onRunAsync(const engine::EntityPtr& input) override;
};

/// Lies on an entity of its own, which it disposes when the time is up.
class DelayCountdown : public engine::Component {
 public:
  DelayCountdown(double seconds, engine::Promise done)
      : remaining(seconds), promise(std::move(done)) {}

  double remaining;
  const engine::Promise promise;

 protected:
  void onUpdate(double dt) override;
};

}  // namespace ez
