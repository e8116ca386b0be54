/*
 * Moves two sprites together, the foreground by the background's distance times its speed. The
 * constructor sets the limits and the starting place; slide keeps to those limits, while glide
 * animates without checking them.
 */
#include "tumblewick/vidadavUdirad/RunwayView.h"

#include <cmath>
#include <utility>

#include "engine/scene/SceneSprite.h"

namespace tumblewick::vidadavUdirad {
namespace {

constexpr double rightLimit = -RunwayView::sceneOffset;
constexpr double glidePixelsPerSecond = 100;

}  // namespace

// Both limits are positions of the background. For a screen of 1024 the left one is 1024 + 170 -
// 5120 = -3926, and the right one is -170.
RunwayView::RunwayView(engine::SpritePtr background, engine::SpritePtr foreground,
                       double foregroundSpeed, double screenWidth)
    : _background(std::move(background)),
      _foreground(std::move(foreground)),
      _foregroundSpeed(foregroundSpeed),
      _leftLimit(screenWidth + sceneOffset - bgWidth) {
  _background->x.set(rightLimit);
  _foreground->x.set(rightLimit);
}

double RunwayView::screenX(const engine::Sprite& sprite) {
  double sum = 0;
  for (auto at = sprite.entity(); at && !at->get<engine::SceneSprite>(); at = at->parent()) {
    const auto above = at->get<engine::Sprite>();
    if (!above) break;
    sum += above->x.get();
  }
  return sum;
}

CameraLock RunwayView::slide(double amount) {
  const double from = _background->x.get();
  double to = from + amount;
  CameraLock lock = CameraLock::Unlocked;
  // From -3900, a slide of -50 stops at -3926. The foreground then follows the 26 pixels really
  // travelled, not the 50 asked for, and so stays in step.
  if (amount < 0 && to <= _leftLimit) {
    to = _leftLimit;
    lock = CameraLock::LockedLeft;
  } else if (amount >= 0 && to > rightLimit) {
    to = rightLimit;
    lock = CameraLock::LockedRight;
  }
  _background->x.set(to);
  _foreground->x.add(_foregroundSpeed * (to - from));
  return lock;
}

double RunwayView::glide(double amount) {
  const double seconds = std::abs(amount) / glidePixelsPerSecond;
  _background->x.animateBy(amount, seconds, engine::Ease::QuadOut);
  _foreground->x.animateBy(_foregroundSpeed * amount, seconds, engine::Ease::QuadOut);
  return seconds;
}

}  // namespace tumblewick::vidadavUdirad
