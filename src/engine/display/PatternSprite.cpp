/*
 * Fills its box with copies of one texture, drawing only the rows and columns that meet the clip.
 */
#include "engine/display/PatternSprite.h"

#include <cmath>

namespace engine {

void PatternSprite::drawContent(const DrawContext& context) const {
  const auto fromStage = context.transform.inverse();
  if (!_texture || !fromStage) return;
  const Size tile = _texture->size();
  const Rect box = ownBounds();
  const Rect inView = fromStage->bounds(context.clip).intersection(box);
  // An empty tile must stop here, since its size divides below.
  if (Rect::of(tile).isEmpty() || inView.isEmpty()) return;

  // With tiles 64 wide and a view from 150 to 300, the columns are 2 to 4, starting at x 128.
  const double firstColumn = std::floor(inView.x / tile.width);
  const double firstRow = std::floor(inView.y / tile.height);
  for (double row = firstRow; row * tile.height < inView.bottom(); ++row) {
    for (double column = firstColumn; column * tile.width < inView.right(); ++column) {
      const Rect whole{column * tile.width, row * tile.height, tile.width, tile.height};
      const Rect target = whole.intersection(box);
      // The source shrinks with the target, so a tile at the right or bottom edge is cut, not
      // squeezed.
      context.canvas.drawTexture(*_texture, {0, 0, target.width, target.height}, target,
                                 context.transform, context.paint);
    }
  }
}

}  // namespace engine
