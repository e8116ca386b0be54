// A scene's objects as a player meets them: where they are, and whether they can be pressed.
//
// A child presses the middle of what it sees, so that is where a player presses, and where the
// pointer must reach what is pressed. Whatever takes the pointer there and cannot be seen is a
// fault of the scene: the press does nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/System.h"
#include "engine/core/Geometry.h"
#include "engine/display/Sprite.h"

namespace drive {

/// An object at one moment. Its position, rotation, scale and alpha are its own; `box` is in world
/// coordinates.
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
  /// A press at the middle of its box is meant for it: it is visible there, neither it nor anything
  /// above it is closed to the pointer, and over that middle lies neither anything that can be seen
  /// nor a shield.
  bool reachable = false;
  /// It is reachable, and has a press or click message.
  bool pressable = false;

  engine::Point middle() const { return box.center(); }
};

/// The objects below the entity, clones included, in drawing order; with a name, only those.
std::vector<Object> listObjects(engine::System& system, const engine::Entity& scene,
                                std::optional<std::string_view> name = std::nullopt);

/// Something that takes the pointer at the middle of an object in sight that answers a press.
struct Cover {
  Object object;
  engine::SpritePtr sprite;  ///< Null where the pointer reaches nothing at all.
};

/// The objects below the entity that are in sight, open to the pointer and answer a press, but
/// whose middle the pointer leaves for something else: not for a shield, but for anything that may
/// or may not be seen.
std::vector<Cover> findCovers(engine::System& system, const engine::Entity& scene);

/// Whether the sprite lies over the whole screen, and so shuts out every press: a screen does that
/// while it arrives and while it leaves.
bool isShield(engine::System& system, const engine::Sprite& sprite);

/// What a press would reach: the object, or else the line of the scene file, of the sprite; or
/// "nothing".
std::string nameOfHit(const engine::SpritePtr& hit);

/// Whether the sprite, which the pointer hits, is sure to draw nothing: it or something above it
/// is faded out, or it is a bare box with nothing in or over it.
bool isSurelyUnseen(const engine::Sprite& sprite);

}  // namespace drive
