// The behaviour of an object of a scene. The scene sprite builds it from the object's description,
// sets its editor properties and puts it on the object's entity, after the sprite. An entity holds
// one at most. A subclass that overrides a hook runs the base's first.
#pragma once

#include <string>

#include "engine/core/Entity.h"
#include "engine/scene/ClassRegistry.h"

namespace engine {

class SceneObject : public Component, public Scriptable {
 public:
  static void describe(Class<SceneObject>& type);

  std::string onStarted;
  std::string onUpdated;
  std::string onStopped;

  /// The description that it was built from; an empty one if it was made by hand.
  ObjectInfoPtr info = std::make_shared<ObjectInfo>();

  /// When false the scene builds the object but does not place it: it is a template for clones.
  bool spawned() const { return info->spawned; }

  /// Sends the message, unless it is unset, to this object's entity and its ancestors, so that the
  /// scene's script runs the group of that name on this object.
  void emitMessage(const std::string& message);
  /// The same, with `about` as the group's input.
  void emitMessage(const std::string& message, const EntityPtr& about);

 protected:
  std::type_index slot() const final { return typeid(SceneObject); }
  void onStart() override;
  void onUpdate(double dt) override;
  void onStop() override;

  /// Emits the message, unless it is unset, whenever the signal is.
  template <typename Event>
  void relay(Signal<Event>& signal, const std::string& message) {
    if (!message.empty()) listen(signal, [this, message] { emitMessage(message); });
  }

 private:
  bool _isStartedDue = false;
};

}  // namespace engine
