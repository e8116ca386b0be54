// A rigid body, made by `PhysicsWorld::createBody`. When it is added to an entity it takes the
// place and the rotation of that entity's sprite, and from then on sets them every frame. Disposing
// it takes it out of the world.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Entity.h"
#include "engine/core/Enum.h"
#include "engine/core/Geometry.h"

class b2Body;

namespace engine {

class Body;
class Simulation;
struct ObjectInfo;
using BodyPtr = std::shared_ptr<Body>;

enum class PhysicsType { Dynamic, Static, Kinematic };
constexpr auto namesOf(PhysicsType) {
  return names("Dynamic", "Static", "Kinematic");
}

/// What all the fixtures of a body have in common.
struct FixtureSettings {
  double density = 1;
  double friction = 0.2;
  double restitution = 0;
  bool sensor = false;  ///< It reports contacts without colliding.
  /// Two bodies meet when the mask of each shares a bit with the category of the other.
  std::uint32_t category = 1;
  std::uint32_t mask = 0xffff;
};

class Body : public Component {
 public:
  /// Use `PhysicsWorld::createBody`.
  Body(std::shared_ptr<Simulation> simulation, const EntityPtr& worldEntity,
       const ObjectInfo& object);
  ~Body() override;

  /// Emitted with the other body once the frame's steps have ended, so a listener may do anything.
  /// When a body is disposed, those that it touched hear of the end at once, and it hears nothing.
  Signal<BodyPtr> beginContact;
  Signal<BodyPtr> endContact;

  void setType(PhysicsType type);
  void setFixedRotation(bool isFixed);
  void setGravityScale(double scale);

  const FixtureSettings& fixtures() const { return _fixtures; }
  /// Also works out the body's mass again.
  void setFixtures(const FixtureSettings& settings);

  /// Of the object's anchor, in the world's metres.
  Point position() const;
  void moveTo(Point metres);

 protected:
  void onAdded() override;
  void onUpdate(double dt) override;
  void onRemoved() override;

 private:
  void place(Point metres, double radians);
  /// From the coordinates that the sprite's position is given in to those of the world's entity.
  Transform parentToWorld() const;

  std::shared_ptr<Simulation> _simulation;
  std::weak_ptr<Entity> _worldEntity;
  b2Body* _body = nullptr;  // The simulation owns it. Null once it has left.
  Point _anchor;            // In metres from the middle of the shape.
  FixtureSettings _fixtures;
};

}  // namespace engine
