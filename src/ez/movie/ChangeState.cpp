/*
 * Passes a state name to the input's object sprite, either to loop it, which completes at once, or
 * to play it once, where the action may wait for the sprite's next change of state.
 */
#include "ez/movie/ChangeState.h"

#include "engine/display/ObjectSprite.h"

namespace ez {

using namespace engine;

void ChangeState::describe(Class<ChangeState>& type) {
  type.path("ez.movie.ChangeState", "Shows another of its input's states.").extends<Action>();
  type.property("state", &ChangeState::state, "The state to show.", Names::State);
  type.property(
      "loop", &ChangeState::loop,
      "Whether it stays and repeats; if not, it plays once and the former state returns.");
  type.property("waitForComplete", &ChangeState::waitForComplete,
                "Whether to wait for that return.");
}

Completion ChangeState::onRunAsync(const EntityPtr& input) {
  const auto sprite = input->get<ObjectSprite>();
  if (state.empty() || !sprite) return {};
  if (loop) {
    sprite->loop(state, /*restart=*/false);
    return {};
  }

  const bool willReturn = sprite->play(state);
  if (!willReturn || !waitForComplete) return {};
  Promise returned;
  // Connected only after `play`, so that a change signalled by that call doesn't end the wait.
  sprite->own(
      sprite->state.changed.connectOnce(sprite->guarded([returned] { returned.succeed(); })));
  return returned;
}

}  // namespace ez
