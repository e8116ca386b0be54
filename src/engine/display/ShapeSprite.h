// Filled rectangles and circles, recorded once and drawn in that order every frame. The shapes do
// not change its size, which is where it takes the pointer.
#pragma once

#include <vector>

#include "engine/display/Sprite.h"

namespace engine {

class ShapeSprite : public Sprite {
 public:
  explicit ShapeSprite(Size size = {}) : Sprite(size) {}

  void fillRect(Color color, const Rect& rect);
  void fillCircle(Color color, Point center, double radius);

 protected:
  void drawContent(const DrawContext& context) const override;

 private:
  struct Fill {
    Color color = white;
    Rect box;
    bool isCircle = false;
  };

  std::vector<Fill> _fills;
};

}  // namespace engine
