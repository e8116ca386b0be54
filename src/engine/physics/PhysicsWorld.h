// A scene's rigid bodies, stepped at a fixed rate whatever the frames do. Its points are metres in
// the coordinates of its entity. The world and its bodies may be disposed in any order.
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
  static constexpr double pixelsPerMetre = 50;
  /// In metres per second squared.
  static constexpr Point defaultGravity{0, 10};

  static constexpr Point toMetres(Point pixels) {
    return {pixels.x / pixelsPerMetre, pixels.y / pixelsPerMetre};
  }
  static constexpr Point toPixels(Point metres) { return metres * pixelsPerMetre; }

  explicit PhysicsWorld(Point gravity = defaultGravity);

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
