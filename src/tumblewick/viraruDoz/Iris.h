// A circle that masks a whole scene, closes to nothing and opens again in the same place. It lies
// on a child entity of the scene; disposing that clears the mask.
#pragma once

#include "engine/display/ShapeSprite.h"
#include "engine/scene/SceneSprite.h"

namespace tumblewick::viraruDoz {

class Iris : public engine::ShapeSprite {
 public:
  /// Begins to close from the farther side of a view that is `margin` wider than the scene on each
  /// side. Gives null if the scene has an iris already.
  static std::shared_ptr<Iris> closeOn(engine::SceneSprite& scene, engine::Point center,
                                       double margin);
  void open();

 private:
  void scaleTo(double scale, double seconds, engine::Ease curve);
};

}  // namespace tumblewick::viraruDoz
