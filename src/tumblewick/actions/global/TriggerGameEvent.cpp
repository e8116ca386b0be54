/*
 * Emits the event that the script has chosen on the signal of whichever manager the Controller
 * gives at that moment.
 */
#include "tumblewick/actions/global/TriggerGameEvent.h"

#include "tumblewick/Controller.h"
#include "tumblewick/GameManager.h"

namespace tumblewick {

void TriggerGameEvent::describe(engine::Class<TriggerGameEvent>& type) {
  type.path("tumblewick.actions.global.TriggerGameEvent",
            "Sends an event to the game's manager and objects.")
      .extends<engine::Action>();
  type.property("event", &TriggerGameEvent::event, "The event.");
}

void TriggerGameEvent::onRun(const engine::EntityPtr& /*input*/) {
  // Without a manager the event is dropped, not kept for a later one.
  if (const auto manager = Controller::get_manager()) manager->gameEventSignal.emit(event);
}

}  // namespace tumblewick
