// A scene's objects as a player meets them: where they are, and whether they can be pressed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/System.h"
#include "engine/core/Geometry.h"

namespace drive {

/// An object at one moment. Its position, rotation, scale and alpha are its own; `box` and
/// `touchPoint` are in world coordinates.
struct Object {
  engine::EntityPtr entity;
  std::string name;
  std::string classPath;
  double x = 0;
  double y = 0;
  double rotation = 0;
  double scaleX = 1;
  double scaleY = 1;
  double alpha = 1;
  std::string state;
  engine::Rect box;
  /// Neither it nor anything above it is hidden or faded out.
  bool visible = false;
  /// A place in sight, as near its middle as may be, where the pointer would hit it now.
  std::optional<engine::Point> touchPoint;
  /// It takes the pointer now, and has a press or click message.
  bool pressable = false;
};

/// The objects below the entity, clones included, in drawing order; with a name, only those.
std::vector<Object> listObjects(engine::System& system, const engine::Entity& scene,
                                std::optional<std::string_view> name = std::nullopt);

}  // namespace drive
