/*
 * Counts a wait down on a child entity, which `onRunAsync` adds to the input and `onUpdate`
 * removes.
 */
#include "ez/Delay.h"

#include "engine/core/Countdown.h"

namespace ez {

using namespace engine;

void Delay::describe(Class<Delay>& type) {
  type.path("ez.Delay", "Waits, for as long as its input is updated.").extends<Action>();
  type.property("duration", &Delay::duration, "Seconds to wait.");
}

Completion Delay::onRunAsync(const EntityPtr& input) {
  // The empty entity cannot carry a countdown, so the default completion is returned and nothing
  // is waited for.
  if (input == Entity::none()) return {};
  return input->emplaceChild<DelayCountdown>(duration, Promise())->promise;
}

void DelayCountdown::onUpdate(double dt) {
  remaining -= dt;
  if (!isOver(remaining)) return;
  // The entity goes before the promise succeeds, so whatever follows the delay no longer finds the
  // countdown under the input.
  entity()->dispose();
  promise.succeed();
}

}  // namespace ez
