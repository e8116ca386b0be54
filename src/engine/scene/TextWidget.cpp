/*
 * Splits the sprite's text at its {key} placeholders once, at start, then joins the pieces again
 * with the current values. Later updates ask for the values again and rewrite the text only when
 * one has changed.
 */
#include "engine/scene/TextWidget.h"

#include "engine/display/TextSprite.h"

namespace engine {

void TextWidget::describe(Class<TextWidget>& type) {
  type.path("engine.Text", "A text in which each {name} shows the property of that name.")
      .extends<Widget>();
}

void TextWidget::onStart() {
  Widget::onStart();
  const auto sprite = entity()->get<TextSprite>();
  if (!sprite) return;

  std::string_view rest = sprite->text();
  for (;;) {
    const std::size_t open = rest.find('{');
    const std::size_t close = rest.find('}', open);
    // For "Hi {name}!" open is 3 and close 8, which gives "Hi ", "name" and the rest "!". If
    // either brace is missing close is npos, so an unclosed one stays plain text.
    if (close == std::string_view::npos) break;
    _placeholders.push_back({.textBefore = std::string(rest.substr(0, open)),
                             .key = std::string(rest.substr(open + 1, close - open - 1))});
    rest.remove_prefix(close + 1);
  }
  _textAfter = rest;
  refreshValues();
  // Needed even if no value has changed, to replace the placeholders in the text.
  fillIn();
}

void TextWidget::onUpdate(double dt) {
  Widget::onUpdate(dt);
  // Asking each frame also catches a bag that comes later, and keys that stand for a sprite's
  // values.
  if (refreshValues()) fillIn();
}

bool TextWidget::refreshValues() {
  bool hasChanged = false;
  for (Placeholder& placeholder : _placeholders) {
    // The |= does not short-circuit, so every placeholder is refreshed even after one has changed.
    hasChanged |= PropertyBag::refresh(placeholder.shown, entity(), placeholder.key);
  }
  return hasChanged;
}

void TextWidget::fillIn() const {
  std::string text;
  for (const Placeholder& placeholder : _placeholders) {
    text.append(placeholder.textBefore).append(toText(placeholder.shown));
  }
  if (const auto sprite = entity()->get<TextSprite>()) sprite->setText(text + _textAfter);
}

}  // namespace engine
