// A text in one font and style. It breaks at newlines and, in a box with a width, between words;
// in a box with a height it is centred vertically. Without a font it draws nothing.
//
// Each line is rendered once, as finely as it is drawn. While its scale changes the lines are only
// stretched, and they are rendered afresh when it has come to rest.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/display/Sprite.h"

namespace engine {

class TextSprite : public Sprite {
 public:
  /// `align` is 0 for left, 0.5 for centred and 1 for right. A side of the box that is 0 is as long
  /// as the text needs.
  TextSprite(FontPtr font, const TextStyle& style, std::string text, Size box = {},
             double align = 0);

  const std::string& text() const { return _text; }
  void setText(std::string_view text);

  Size naturalSize() const override;

 protected:
  void drawContent(const DrawContext& context) const override;

 private:
  struct Line {
    std::string text;
    double width = 0;
    mutable TexturePtr texture;
  };

  void layOut();
  void addParagraph(std::string_view paragraph);
  void renderIfDue(const DrawContext& context) const;

  FontPtr _font;
  TextStyle _style;
  std::string _text;
  Size _box;
  double _align;
  std::vector<Line> _lines;
  Size _extent;  ///< Of all the lines together.

  mutable double _renderedDensity = 0;  ///< 0 while the lines have no textures.
  mutable double _lastDrawnDensity = 0;
};

}  // namespace engine
