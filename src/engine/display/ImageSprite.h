// A picture, or a part of one. Without a texture it draws nothing.
#pragma once

#include "engine/display/Sprite.h"

namespace engine {

/// A part of a texture, and where it is drawn in a sprite's own coordinates.
struct Picture {
  TexturePtr texture;
  Rect source;
  Rect box;
};

class ImageSprite : public Sprite {
 public:
  /// The whole texture, stretched to `size`; with no size, at its own.
  explicit ImageSprite(TexturePtr texture = nullptr, Size size = {});

  const Picture& picture() const { return _picture; }
  void setPicture(const Picture& picture) { _picture = picture; }

  Size naturalSize() const override { return {_picture.box.width, _picture.box.height}; }
  Rect ownBounds() const override { return _picture.box; }

 protected:
  void drawContent(const DrawContext& context) const override;

 private:
  Picture _picture;
};

}  // namespace engine
