// How a script sets up and starts a game: it sends an event to the active game's manager and
// objects. Before that manager has started, nobody hears it.
#pragma once

#include "engine/scene/Action.h"
#include "tumblewick/GameEvent.h"

namespace tumblewick {

class TriggerGameEvent : public engine::Action {
 public:
  static void describe(engine::Class<TriggerGameEvent>& type);

  GameEvent event = GameEvent::Start;

 protected:
  void onRun(const engine::EntityPtr& input) override;
};

}  // namespace tumblewick
