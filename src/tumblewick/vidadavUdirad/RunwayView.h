// The view over the runway, which is five screens wide. It slides a background, and a foreground
// that goes faster, and stops them at the runway's ends. "Screen x" is 0 at the left edge of the
// design area.
#pragma once

#include "engine/display/Sprite.h"

namespace tumblewick::vidadavUdirad {

/// At which of its limits the background stands: at the left one, the runway's right end shows.
enum class CameraLock { LockedLeft, LockedRight, Unlocked };

/// The way the view travels along the runway; the background slides the other way.
enum class Direction { Left, Right };

class RunwayView {
 public:
  static constexpr double bgWidth = 5120;
  /// What stays beyond the design area at each end, for wide screens to show.
  static constexpr double sceneOffset = 170;

  /// A view of nothing.
  RunwayView() = default;
  /// Shows the runway's left end.
  RunwayView(engine::SpritePtr background, engine::SpritePtr foreground, double foregroundSpeed,
             double screenWidth);

  static double screenX(const engine::Sprite& sprite);

  /// Slides the background by `amount`, as far as it goes. Gives the limit that stopped it, if any.
  CameraLock slide(double amount);
  /// Slides it over some time, whatever the limits. Gives the seconds that this takes.
  double glide(double amount);

 private:
  engine::SpritePtr _background = std::make_shared<engine::Sprite>();
  engine::SpritePtr _foreground = std::make_shared<engine::Sprite>();
  double _foregroundSpeed = 1;
  double _leftLimit = 0;
};

}  // namespace tumblewick::vidadavUdirad
