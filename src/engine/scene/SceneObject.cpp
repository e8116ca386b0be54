/*
 * Sends an object's start, updates and removal up the entity tree as messages. The start is only
 * noted at first and announced in the next update, ahead of that update's own message.
 */
#include "engine/scene/SceneObject.h"

#include <utility>

namespace engine {

void SceneObject::describe(Class<SceneObject>& type) {
  type.path("engine.SceneObject", "An object that tells the script of its start, frames and end.");
  type.message("onStarted", &SceneObject::onStarted, "At its first update.");
  type.message("onUpdated", &SceneObject::onUpdated, "At every update.");
  type.message("onStopped", &SceneObject::onStopped, "When it is removed.");
}

void SceneObject::emitMessage(const std::string& message) {
  emitMessage(message, entity());
}

void SceneObject::emitMessage(const std::string& message, const EntityPtr& about) {
  if (!message.empty()) entity()->sendUp(message, about);
}

void SceneObject::onStart() {
  _isStartedDue = true;
}

void SceneObject::onUpdate(double /*dt*/) {
  // The exchange clears the flag even when onStarted is empty, so one start gives one message at
  // most.
  if (std::exchange(_isStartedDue, false) && !onStarted.empty()) {
    entity()->startNow();
    emitMessage(onStarted);
  }
  emitMessage(onUpdated);
}

void SceneObject::onStop() {
  emitMessage(onStopped);
}

}  // namespace engine
