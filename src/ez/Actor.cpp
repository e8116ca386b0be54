/*
 * Sets an actor up once, when it starts. `onStart` first gives it a physics body, if it asks for
 * one and a world lies above it, and then connects the signals of its sprite to its messages. The
 * numbers and flags are copied into the body and the sprite at that moment, so assigning those
 * fields later does not alter either. Contacts and pointer events take the same way out, through
 * `relay`.
 */
#include "ez/Actor.h"

#include "engine/display/Sprite.h"
#include "engine/physics/PhysicsWorld.h"
#include "ez/FilterGroups.h"

namespace ez {

using namespace engine;

// Names of messages are registered with `message` and plain settings with `property`, although
// both are ordinary fields of the actor.
void Actor::describe(Class<Actor>& type) {
  type.path("ez.Actor", "An object that tells the script of the pointer and of its contacts.")
      .extends<SceneObject>();
  type.property("pointerEnabled", &Actor::pointerEnabled,
                "Whether the pointer hits it and what lies below it.");
  type.message("onPointerDown", &Actor::onPointerDown, "The pointer is pressed on it.");
  type.message("onPointerIn", &Actor::onPointerIn, "The pointer comes onto it.");
  type.message("onPointerOut", &Actor::onPointerOut, "The pointer leaves it, or a touch ends.");
  type.message("onPointerUp", &Actor::onPointerUp, "The pointer is released on it.");
  type.property("physicsEnabled", &Actor::physicsEnabled, "Whether it gets a body of its shape.");
  type.property("density", &Actor::density, "Of the body.");
  type.property("fixedRotation", &Actor::fixedRotation, "The body never turns.");
  type.property("gravityScale", &Actor::gravityScale, "A factor on the scene's gravity.");
  type.property("friction", &Actor::friction, "Of the body.");
  type.property("restitution", &Actor::restitution, "How much the body bounces.");
  type.property("sensor", &Actor::sensor, "The body reports contacts without colliding.");
  type.property("collisionGroup", &Actor::collisionGroup, "The groups that the body belongs to.");
  type.property("collidesWith", &Actor::collidesWith,
                "The groups that it meets; unset, bodies of no group and of the first 15.");
  type.message("onBeginContact", &Actor::onBeginContact, "A contact of the body begins.");
  type.message("onEndContact", &Actor::onEndContact, "A contact of the body ends.");
  type.property("physicsType", &Actor::physicsType, "What moves the body.");
}

void Actor::onStart() {
  SceneObject::onStart();
  if (physicsEnabled) makeBody();
  listenToPointer();
}

void Actor::makeBody() {
  const auto world = entity()->findUp<PhysicsWorld>();
  // Outside a physics world the actor goes on without a body, and its contact messages are never
  // connected.
  if (!world) return;
  // The numbering lies on the world's entity and not on the actor's, so that two actors that name
  // the same group get the same bit.
  const auto groups = world->entity()->getOrAdd<FilterGroups>();

  const BodyPtr body = world->createBody(*info);
  // As a component of the entity the body can be found later, as `TweenAction::disposePhysics`
  // does.
  entity()->add(body);
  body->setFixedRotation(fixedRotation);
  body->setType(physicsType);
  body->setGravityScale(gravityScale);

  FixtureSettings fixtures{.density = density,
                           .friction = friction,
                           .restitution = restitution,
                           .sensor = sensor,
                           .category = groups->toBits(collisionGroup)};
  // An unset list keeps the default mask of `FixtureSettings`. `toBits` would turn it into 1,
  // which is bit 0 alone, and the body would no longer meet the named groups on the other bits.
  if (!collidesWith.empty()) fixtures.mask = groups->toBits(collidesWith);
  body->setFixtures(fixtures);

  relay(body->beginContact, onBeginContact);
  relay(body->endContact, onEndContact);
}

void Actor::listenToPointer() {
  const auto sprite = entity()->get<Sprite>();
  // An actor need not have a sprite; without one it has no pointer messages, but its body works
  // all the same.
  if (!sprite) return;
  sprite->pointerEnabled = pointerEnabled;
  relay(sprite->pointerDown, onPointerDown);
  relay(sprite->pointerIn, onPointerIn);
  relay(sprite->pointerOut, onPointerOut);
  relay(sprite->pointerUp, onPointerUp);
}

}  // namespace ez
