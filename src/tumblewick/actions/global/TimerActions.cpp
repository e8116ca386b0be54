/*
 * Lets a script hold the named timers and let them go on, through static calls on TimerCreator.
 * The actions keep no state and ignore their input, so the entity that a script runs on makes no
 * difference.
 */
#include "tumblewick/actions/global/TimerActions.h"

#include "tumblewick/TimerCreator.h"

namespace tumblewick {

void PauseAllTimers::describe(engine::Class<PauseAllTimers>& type) {
  type.path("tumblewick.actions.global.PauseAllTimers", "Holds every named timer.")
      .extends<engine::Action>();
}

void PauseAllTimers::onRun(const engine::EntityPtr& /*input*/) {
  TimerCreator::pauseAll();
}

void UnpauseAllTimers::describe(engine::Class<UnpauseAllTimers>& type) {
  type.path("tumblewick.actions.global.UnpauseAllTimers", "Lets every named timer go on.")
      .extends<engine::Action>();
}

void UnpauseAllTimers::onRun(const engine::EntityPtr& /*input*/) {
  TimerCreator::unpauseAll();
}

}  // namespace tumblewick
