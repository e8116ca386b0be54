// Small conversions that the games share.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Entity.h"
#include "engine/core/Geometry.h"

namespace engine {
class MovieSprite;
}

namespace tumblewick {

struct Helpers {
  /// From pixels to the metres of the nearest physics world at or above the entity; without one, at
  /// the scale of a scene's world.
  static engine::Point ptToVec2(engine::Point point, const engine::EntityPtr& entity);

  static double degToRad(double degrees) { return engine::toRadians(degrees); }
  static double radToDeg(double radians) { return engine::toDegrees(radians); }

  /// The nearest whole number that an `int` holds. Halves go upward: -2.5 gives -2.
  static int round(double value);

  /// The index, from 0, of the frame nearest to the clip's position. At the clip's very end that
  /// is its frame count.
  static int currentFrame(const engine::MovieSprite& clip);

  /// Uses a clip as a set of pictures: pauses it on the label, or on its first frame if it has no
  /// such label. Does nothing without a clip.
  static void pauseOnLabel(const std::shared_ptr<engine::MovieSprite>& clip,
                           std::string_view label);
};

}  // namespace tumblewick
