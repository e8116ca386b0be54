// A picture repeated to fill a box, from its top-left corner. Only the tiles in view are drawn, so
// the box may be as long as a whole road.
#pragma once

#include "engine/display/Sprite.h"

namespace engine {

class PatternSprite : public Sprite {
 public:
  PatternSprite(TexturePtr texture, Size size) : Sprite(size), _texture(std::move(texture)) {}

 protected:
  void drawContent(const DrawContext& context) const override;

 private:
  TexturePtr _texture;
};

}  // namespace engine
