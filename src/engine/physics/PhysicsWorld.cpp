/*
 * A thin front for the `Simulation`, which does the stepping and the queueing. Each body gets the
 * same shared pointer, so removing this component stops the reports but leaves the Box2D world to
 * the bodies that still hold it. Points are narrowed to single precision on the way in, and are
 * checked after that.
 */
#include "engine/physics/PhysicsWorld.h"

#include <utility>

#include "engine/physics/Simulation.h"

namespace engine {
namespace {

struct NearestHit final : b2RayCastCallback {
  std::optional<RayHit> hit;

  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& /*normal*/,
                      float fraction) override {
    // Overwriting needs no comparison: fixtures come in no fixed order, but the shortened ray lets
    // no farther one follow, so the last is the nearest.
    hit = RayHit{Simulation::ownerOf(*fixture), toPoint(point), fraction};
    return fraction;  // Cuts the ray short here, so that only nearer fixtures follow.
  }
};

}  // namespace

PhysicsWorld::PhysicsWorld(Point gravity, double pixelsPerMetre)
    : _simulation(std::make_shared<Simulation>(Point(), pixelsPerMetre)) {
  // Goes through the setter so that its check holds here too; an invalid gravity leaves the zero
  // given above.
  setGravity(gravity);
}

double PhysicsWorld::pixelsPerMetre() const {
  return _simulation->pixelsPerMetre;
}

Point PhysicsWorld::toMetres(Point pixels) const {
  return _simulation->toMetres(pixels);
}

Point PhysicsWorld::toPixels(Point metres) const {
  return _simulation->toPixels(metres);
}

Point PhysicsWorld::gravity() const {
  return toPoint(_simulation->world.GetGravity());
}

void PhysicsWorld::setGravity(Point gravity) {
  if (toVector(gravity).IsValid()) _simulation->world.SetGravity(toVector(gravity));
}

BodyPtr PhysicsWorld::createBody(const ObjectInfo& object) {
  return std::make_shared<Body>(_simulation, entity(), object);
}

std::optional<RayHit> PhysicsWorld::rayCast(Point from, Point to) const {
  // Box2D aborts on a ray that has no length in its own single precision.
  const b2Vec2 ray = toVector(to) - toVector(from);
  // Points that differ as doubles can be equal here: 100 and 100.000001 both become 100.
  if (isDisposed() || !ray.IsValid() || ray.LengthSquared() <= 0) return std::nullopt;
  NearestHit nearest;
  _simulation->world.RayCast(&nearest, toVector(from), toVector(to));
  return nearest.hit;
}

void PhysicsWorld::defer(std::function<void()> call) {
  // A deferred call may release the last pointer to this world, and with it the simulation whose
  // queue is still running.
  const auto keep = shared_from_this();
  _simulation->defer(std::move(call));
}

void PhysicsWorld::onUpdate(double dt) {
  _simulation->advance(dt);
}

void PhysicsWorld::onRemoved() {
  _simulation->end();
}

}  // namespace engine
