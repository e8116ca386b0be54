/*
 * Draws the source part of a texture into the picture's box, unless that box is out of sight.
 */
#include "engine/display/ImageSprite.h"

namespace engine {

ImageSprite::ImageSprite(TexturePtr texture, Size size) {
  // The size is read first because the next line moves the texture away.
  const Size own = texture ? texture->size() : Size{};
  _picture = {std::move(texture), Rect::of(own), Rect::of(size == Size{} ? own : size)};
}

void ImageSprite::drawContent(const DrawContext& context) const {
  if (!_picture.texture || !context.sees(_picture.box)) return;
  context.canvas.drawTexture(*_picture.texture, _picture.source, _picture.box, context.transform,
                             context.paint);
}

}  // namespace engine
