// The Box2D world behind a `PhysicsWorld`. The bodies share it, so it lasts until the last of them
// has gone.
//
// Box2D aborts if it is changed from inside one of its own callbacks. So no listener ever runs
// there: contacts wait in a queue until the call into Box2D has returned.
#pragma once

#include <deque>
#include <functional>

#include <box2d/box2d.h>

#include "engine/physics/Body.h"

namespace engine {

inline b2Vec2 toVector(Point point) {
  return {static_cast<float>(point.x), static_cast<float>(point.y)};
}

inline Point toPoint(b2Vec2 vector) {
  return {vector.x, vector.y};
}

class Simulation final : private b2ContactListener, private b2ContactFilter {
 public:
  Simulation(Point gravity, double scale);

  b2World world;
  /// The world's own scale, which its bodies share.
  const double pixelsPerMetre;

  Point toMetres(Point pixels) const {
    return {pixels.x / pixelsPerMetre, pixels.y / pixelsPerMetre};
  }
  Point toPixels(Point metres) const { return metres * pixelsPerMetre; }

  /// The body that a fixture belongs to; null while that is being destroyed.
  static BodyPtr ownerOf(b2Fixture& fixture);

  /// Makes the fixed steps that are due after `dt` more seconds.
  void advance(double dt);
  /// Runs `call` after the waiting ones.
  void defer(std::function<void()> call);
  /// Runs what waits, unless that is under way already. Any change that can end a contact is
  /// followed by this.
  void runDeferred();
  /// From now on nothing is reported.
  void end();

 private:
  void BeginContact(b2Contact* contact) override { report(*contact, &Body::beginContact); }
  void EndContact(b2Contact* contact) override { report(*contact, &Body::endContact); }
  /// Box2D's own filter has only 16 bits.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

  void report(b2Contact& contact, Signal<BodyPtr> Body::*signal);

  std::deque<std::function<void()>> _deferred;
  double _secondsDue = 0;
  bool _isRunningDeferred = false;
  bool _hasEnded = false;
};

}  // namespace engine
