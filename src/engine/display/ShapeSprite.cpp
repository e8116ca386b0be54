/*
 * Records filled shapes and replays them in order, skipping those out of view and blending each
 * colour with the inherited paint.
 */
#include "engine/display/ShapeSprite.h"

namespace engine {

void ShapeSprite::fillRect(Color color, const Rect& rect) {
  _fills.push_back({.color = color, .box = rect});
}

void ShapeSprite::fillCircle(Color color, Point center, double radius) {
  // Centre (50, 40) and radius 10 give a box at (40, 30), 20 by 20, from which drawing recovers
  // both.
  const Rect box{center.x - radius, center.y - radius, 2 * radius, 2 * radius};
  _fills.push_back({.color = color, .box = box, .isCircle = true});
}

void ShapeSprite::drawContent(const DrawContext& context) const {
  for (const auto& [color, box, isCircle] : _fills) {
    if (!context.sees(box)) continue;
    const Paint paint = context.paintIn(color);
    if (isCircle) {
      context.canvas.fillCircle(box.center(), box.width / 2, context.transform, paint);
    } else {
      context.canvas.fillRect(box, context.transform, paint);
    }
  }
}

}  // namespace engine
