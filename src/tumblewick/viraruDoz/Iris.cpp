/*
 * Masks a scene with a circle that shrinks to nothing when made and grows to twice its drawn size
 * on open.
 */
#include "tumblewick/viraruDoz/Iris.h"

#include <algorithm>

namespace tumblewick::viraruDoz {
namespace {

constexpr double closeSeconds = 0.5;
constexpr double openSeconds = 0.8;
constexpr double openScale = 2;

}  // namespace

std::shared_ptr<Iris> Iris::closeOn(engine::SceneSprite& scene, engine::Point center,
                                    double margin) {
  if (scene.entity()->findDown<Iris>()) return nullptr;
  auto iris = scene.entity()->emplaceChild<Iris>();
  // With a scene 800 wide, a centre at x 300 and a margin of 50, the radius is 500 + 50 = 550. The
  // circle is drawn around its own origin, so scaling keeps its centre in place.
  const double radius = std::max(center.x, scene.naturalSize().width - center.x) + margin;
  iris->fillCircle(engine::white, {}, radius);
  iris->setPosition(center);
  scene.setMask(iris);
  iris->scaleTo(0, closeSeconds, engine::Ease::QuadIn);
  return iris;
}

void Iris::open() {
  scaleTo(openScale, openSeconds, engine::Ease::QuadOut);
}

void Iris::scaleTo(double scale, double seconds, engine::Ease curve) {
  scaleX.animateTo(scale, seconds, curve);
  scaleY.animateTo(scale, seconds, curve);
}

}  // namespace tumblewick::viraruDoz
