// A scene's rigid bodies, stepped at a fixed rate whatever the frames do. Its points are metres in
// the coordinates of its entity, at a scale of its own. The world and its bodies may be disposed in
// any order.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/physics/Body.h"

namespace engine {

struct ObjectInfo;

struct RayHit {
  BodyPtr body;
  Point point;
  double fraction = 0;  ///< Of the way from the ray's start to its end.
};

class PhysicsWorld : public Component {
 public:
  /// That of every scene's world.
  static constexpr double defaultPixelsPerMetre = 50;
  /// In metres per second squared.
  static constexpr Point defaultGravity{0, 10};

  explicit PhysicsWorld(Point gravity = defaultGravity,
                        double pixelsPerMetre = defaultPixelsPerMetre);

  double pixelsPerMetre() const;
  Point toMetres(Point pixels) const;
  Point toPixels(Point metres) const;

  Point gravity() const;
  void setGravity(Point gravity);

  /// A dynamic body of the object's shape, placed and turned as described. It takes part once it
  /// is added to an entity. A shape without an area touches nothing.
  BodyPtr createBody(const ObjectInfo& object);

  /// The nearest fixture on the segment, sensors included, but not one that it starts inside.
  std::optional<RayHit> rayCast(Point from, Point to) const;

  /// Runs `call` when this frame's steps have ended; at once if none are under way.
  void defer(std::function<void()> call);

 protected:
  void onUpdate(double dt) override;
  void onRemoved() override;

 private:
  std::shared_ptr<Simulation> _simulation;
};

}  // namespace engine
