/*
 * Converts between the units of the engine and those of the games: pixels to metres, fractions to
 * whole numbers, and clip positions to frames.
 */
#include "tumblewick/Helpers.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/display/MovieSprite.h"
#include "engine/physics/PhysicsWorld.h"

namespace tumblewick {

engine::Point Helpers::ptToVec2(engine::Point point, const engine::EntityPtr& entity) {
  const auto world = entity ? entity->findUp<engine::PhysicsWorld>() : nullptr;
  const double scale =
      world ? world->pixelsPerMetre() : engine::PhysicsWorld::defaultPixelsPerMetre;
  // At 50 pixels per metre, (100, 25) becomes (2, 0.5).
  return {point.x / scale, point.y / scale};
}

int Helpers::round(double value) {
  using Limits = std::numeric_limits<int>;
  // The clamp would let a NaN through, and its conversion to int is undefined.
  if (std::isnan(value)) return 0;
  return static_cast<int>(
      std::clamp<double>(std::floor(value + 0.5), Limits::min(), Limits::max()));
}

int Helpers::currentFrame(const engine::MovieSprite& clip) {
  // A clip of 24 frames and length 2 with its playhead at 0.5 is on frame 6.
  return round(clip.playhead() * clip.symbol()->frameCount() / clip.symbol()->duration());
}

void Helpers::pauseOnLabel(const std::shared_ptr<engine::MovieSprite>& clip,
                           std::string_view label) {
  if (!clip) return;
  clip->paused = true;
  clip->seek(clip->symbol()->labelPosition(label));
}

}  // namespace tumblewick
