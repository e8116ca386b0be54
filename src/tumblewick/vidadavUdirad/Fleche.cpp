/*
 * Puts an arrow sprite in one of two fixed poses and fades it in or out, depending on where a
 * point lies across the screen. The sprite is held weakly, so once it is gone the calls do
 * nothing.
 */
#include "tumblewick/vidadavUdirad/Fleche.h"

namespace tumblewick::vidadavUdirad {
namespace {

struct Pose {
  engine::Point position;
  double degrees;
};

constexpr Pose atLeftEdge{{105, 384}, 90};
constexpr Pose atRightEdge{{920, 384}, -90};
constexpr double fadeSeconds = 0.2;

}  // namespace

Fleche::Fleche(const std::shared_ptr<engine::ObjectSprite>& sprite) : _sprite(sprite) {
  sprite->alpha.set(0);
}

void Fleche::pointTo(double screenX, double screenWidth) const {
  const auto sprite = _sprite.lock();
  if (!sprite) return;

  if (screenX >= 0 && screenX <= screenWidth) {
    // Only a fully shown arrow starts to fade out. At an alpha of 0.5 this call changes nothing,
    // so the caller must keep calling.
    if (sprite->alpha.get() == 1) sprite->alpha.animateTo(0, fadeSeconds, engine::Ease::QuadOut);
    return;
  }
  const Pose& pose = screenX < 0 ? atLeftEdge : atRightEdge;
  // Set even while the arrow shows: if the point jumps from -10 to beyond the right edge, the
  // arrow changes sides without a fade.
  sprite->setPosition(pose.position);
  sprite->rotation.set(pose.degrees);
  if (sprite->alpha.get() == 0) {
    sprite->alpha.animateTo(1, fadeSeconds, engine::Ease::QuadIn);
    sprite->loop(stateName);
  }
}

void Fleche::remove() const {
  if (const auto sprite = _sprite.lock()) sprite->entity()->dispose();
}

}  // namespace tumblewick::vidadavUdirad
