/*
 * Turns uneven frame times into equal steps and keeps listeners out of them. During `Step` Box2D
 * calls `report`, which only queues; `advance` empties the queue once all due steps are made. Both
 * the filter and the reports find a `Body` through its Box2D user data, which must therefore be
 * set before any contact can arise.
 */
#include "engine/physics/Simulation.h"

#include <bit>
#include <utility>

#include "engine/core/Countdown.h"

namespace engine {
namespace {

constexpr double stepSeconds = 1.0 / 60;
constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;

Body& bodyOf(b2Fixture& fixture) {
  return *std::bit_cast<Body*>(fixture.GetBody()->GetUserData().pointer);
}

}  // namespace

Simulation::Simulation(Point gravity, double scale)
    : world(toVector(gravity)), pixelsPerMetre(scale) {
  world.SetContactListener(this);
  world.SetContactFilter(this);
}

BodyPtr Simulation::ownerOf(b2Fixture& fixture) {
  return std::static_pointer_cast<Body>(bodyOf(fixture).weak_from_this().lock());
}

void Simulation::advance(double dt) {
  if (world.GetBodyCount() == 0) return;
  _secondsDue += dt;
  // The remainder is carried over: 0.04 seconds make two steps and leave about 0.0067 for the next
  // frame.
  while (hasReached(_secondsDue, stepSeconds)) {
    _secondsDue -= stepSeconds;
    world.Step(static_cast<float>(stepSeconds), velocityIterations, positionIterations);
  }
  runDeferred();
}

void Simulation::defer(std::function<void()> call) {
  if (_hasEnded) return;
  _deferred.push_back(std::move(call));
  runDeferred();
}

void Simulation::runDeferred() {
  // A call that defers another comes back here and returns at once; the outer loop then picks up
  // the new one, in order.
  if (std::exchange(_isRunningDeferred, true)) return;
  while (!_deferred.empty()) {
    // Taken out before it runs, because the call may add to the queue or empty it through `end`.
    const auto call = std::move(_deferred.front());
    _deferred.pop_front();
    call();
  }
  _isRunningDeferred = false;
}

void Simulation::end() {
  _hasEnded = true;
  std::exchange(_deferred, {}).clear();
}

bool Simulation::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  const FixtureSettings& one = bodyOf(*a).fixtures();
  const FixtureSettings& other = bodyOf(*b).fixtures();
  // Both directions must agree: category 1 with mask 0xffff and category 2 with mask 2 do not
  // collide, as 2 & 1 is 0.
  return (one.mask & other.category) != 0 && (other.mask & one.category) != 0;
}

void Simulation::report(b2Contact& contact, Signal<BodyPtr> Body::*signal) {
  if (_hasEnded) return;
  const auto tell = [&](const BodyPtr& body, const BodyPtr& other) {
    if (!body || !other) return;
    // The captured pointers keep both bodies alive until then. Disposal is checked only when the
    // call runs, since an earlier one may have disposed the listener.
    _deferred.emplace_back([body, other, signal] {
      if (!body->isDisposed()) (*body.*signal).emit(other);
    });
  };
  const BodyPtr a = ownerOf(*contact.GetFixtureA());
  const BodyPtr b = ownerOf(*contact.GetFixtureB());
  tell(a, b);
  tell(b, a);
}

}  // namespace engine
