// The base of the game's scene objects. It turns the pointer events of its sprite and the contacts
// of its physics body into messages for the scene's script. A subclass runs its `onStart` first;
// from then on the body, if it has one, is on the entity.
#pragma once

#include <string>
#include <vector>

#include "engine/physics/Body.h"
#include "engine/scene/SceneObject.h"

namespace ez {

using engine::PhysicsType;

class Actor : public engine::SceneObject {
 public:
  static void describe(engine::Class<Actor>& type);

  bool pointerEnabled = true;
  std::string onPointerDown;
  std::string onPointerIn;
  std::string onPointerOut;
  std::string onPointerUp;

  bool physicsEnabled = false;
  double density = 1;
  bool fixedRotation = false;
  double gravityScale = 1;
  double friction = 0.2;
  double restitution = 0;
  bool sensor = false;
  std::vector<std::string> collisionGroup;
  std::vector<std::string> collidesWith;
  std::string onBeginContact;
  std::string onEndContact;
  PhysicsType physicsType = PhysicsType::Dynamic;

 protected:
  void onStart() override;

 private:
  void makeBody();
  void listenToPointer();
};

}  // namespace ez
