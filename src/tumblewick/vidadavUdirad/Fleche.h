// The arrow (French "flèche") at the edge of the screen that shows the way to a hole out of view.
#pragma once

#include <memory>

#include "engine/display/ObjectSprite.h"

namespace tumblewick::vidadavUdirad {

class Fleche {
 public:
  static constexpr const char* stateName = "flecheMc";

  /// No arrow.
  Fleche() = default;
  /// Hides the sprite, which points down until it is turned.
  explicit Fleche(const std::shared_ptr<engine::ObjectSprite>& sprite);

  /// Fades in at the edge beyond which `screenX` lies, or fades out if that is in view. A fade that
  /// is under way is not turned back.
  void pointTo(double screenX, double screenWidth) const;
  void remove() const;

 private:
  std::weak_ptr<engine::ObjectSprite> _sprite;
};

}  // namespace tumblewick::vidadavUdirad
