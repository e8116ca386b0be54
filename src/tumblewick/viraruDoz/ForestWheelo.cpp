/*
 * Drives a vehicle by an animated speed and keeps its look and messages in step with it. onUpdate
 * advances the speed, whose change signal leads to onSpeedChange, and that stores the new value
 * and state.
 */
#include "tumblewick/viraruDoz/ForestWheelo.h"

#include <utility>

namespace tumblewick::viraruDoz {
namespace {

ForestWheeloState stateAt(double speed) {
  if (speed == 0) return ForestWheeloState::Idle;
  return speed > 0 ? ForestWheeloState::Forward : ForestWheeloState::Reverse;
}

}  // namespace

void ForestWheelo::describe(engine::Class<ForestWheelo>& type) {
  type.path("tumblewick.viraruDoz.ForestWheelo",
            "The template of a vehicle, with the states Idle, Forward and Reverse.")
      .extends<GameObject>();
  type.property("wheeloName", &ForestWheelo::wheeloName, "Who it is; nothing depends on it.");
  type.message("onStartMoving", &ForestWheelo::onStartMoving, "Its speed leaves 0.");
  type.message("onBrake", &ForestWheelo::onBrake, "Its speed comes to 0.");
  type.message("onZigZag", &ForestWheelo::onZigZag, "It changes lane while it shows the course.");
  type.ignored("speed");
}

void ForestWheelo::onStart() {
  GameObject::onStart();
  updateAnimState();
  // _internalSpeed is still 0 here, so a speed set before the start is lost. Being set before the
  // listener is added, it sends no message.
  speed.set(_internalSpeed);
  listen(speed.changed(), [this](double now, double before) { onSpeedChange(now, before); });
}

void ForestWheelo::onUpdate(double dt) {
  GameObject::onUpdate(dt);
  speed.update(dt);
  // Uses the speed as just updated: 300 pixels per second over 0.02 seconds gives 6 pixels.
  _sp->x.add(dt * _internalSpeed);
}

void ForestWheelo::onSpeedChange(double newVal, double oldVal) {
  const auto former = std::exchange(_state, stateAt(newVal));
  // Only leaving or reaching 0 sends a message. A jump from 200 to -100 sends none, yet still
  // changes the look to Reverse.
  if (oldVal == 0) {
    emitMessage(onStartMoving);
  } else if (newVal == 0) {
    emitMessage(onBrake);
  }
  if (_state != former) updateAnimState();
  _internalSpeed = newVal;
}

void ForestWheelo::updateAnimState() {
  if (_objectSprite) _objectSprite->loop(engine::nameOf(_state));
}

}  // namespace tumblewick::viraruDoz
