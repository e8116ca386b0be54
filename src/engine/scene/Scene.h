// What the director stacks. It gives each scene a new entity, which holds no sprite; a subclass
// builds what is seen below that entity when it starts.
#pragma once

#include "engine/core/Entity.h"

namespace engine {

class Scene : public Component {
 public:
  explicit Scene(bool isOpaque = true) : opaque(isOpaque) {}

  /// An opaque scene hides the scenes below it.
  const bool opaque;

  /// It has become the top scene.
  Signal<> shown;
  /// It has been covered, or begins to leave.
  Signal<> hidden;

 protected:
  std::type_index slot() const final { return typeid(Scene); }
};
using ScenePtr = std::shared_ptr<Scene>;

}  // namespace engine
