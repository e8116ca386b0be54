// Where the bulldozer may step: inside the game area, and not into the hole. The hole is felt for
// with rays in the scene's physics world. Points are in the game layer.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/Geometry.h"
#include "engine/physics/PhysicsWorld.h"

namespace tumblewick::vidadavUdirad {

struct Steering {
  /// The bulldozer's middle keeps half of this from the area's ends.
  static constexpr double cabineWidth = 185;
  /// No ray is cast further from the hole than this.
  static constexpr double lateralDistFromTrou = 300;

  engine::Size area;
  engine::Point trou;
  std::weak_ptr<engine::PhysicsWorld> world;

  /// The unit vector of an angle in radians (French "déplacement": a move).
  static engine::Point getDeplacementFromAngle(double angle);

  /// The step, cut short at the edges of the area.
  engine::Point keptInArea(engine::Point from, engine::Point step) const;
  /// Whether some more steps like this one would reach the hole.
  bool leadsToTrou(engine::Point from, engine::Point step) const;
  /// The first free direction, turning from `angle` away from the hole; none if there is none.
  std::optional<engine::Point> wayRound(engine::Point from, double angle) const;

 private:
  bool hits(engine::Point from, engine::Point ray) const;
};

}  // namespace tumblewick::vidadavUdirad
