/*
 * Breaks a text into measured lines and draws them from textures that are made only when needed.
 * Laying out happens at construction and when the text changes; it drops the old lines with their
 * textures. Drawing first checks that the text can be seen, then renders the lines if they are
 * due, then places each by the alignment. The textures and the two densities are mutable because
 * they are a cache filled while drawing.
 */
#include "engine/display/TextSprite.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr double finestDensity = 8;     // Texels a design pixel.
constexpr double toleratedBlur = 0.02;  // The share by which a texture's density may be off.

}  // namespace

TextSprite::TextSprite(FontPtr font, const TextStyle& style, std::string text, Size box,
                       double align)
    : _font(std::move(font)), _style(style), _text(std::move(text)), _box(box), _align(align) {
  layOut();
}

void TextSprite::setText(std::string_view text) {
  if (text == _text) return;
  _text = text;
  layOut();
}

Size TextSprite::naturalSize() const {
  return {_box.width > 0 ? _box.width : _extent.width,
          _box.height > 0 ? _box.height : _extent.height};
}

void TextSprite::layOut() {
  _lines.clear();
  _extent = {};
  // Makes the next visible draw render the new lines at once, even while the scale is changing.
  _renderedDensity = 0;
  if (!_font || _text.empty()) return;

  const std::string_view text = _text;
  // The bound includes the text's end, so a trailing newline still gives an empty last line.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    addParagraph(text.substr(start, end - start));
    start = end + 1;
  }
}

void TextSprite::addParagraph(std::string_view paragraph) {
  const auto measure = [&](std::size_t length) {
    return _font->measure(paragraph.substr(0, length), _style.size);
  };
  const auto endOfWordAt = [&](std::size_t start) {
    return std::min(paragraph.find(' ', start), paragraph.size());
  };

  do {
    // A line takes its first word however long that is, and then as many as fit.
    std::size_t length = _box.width > 0 ? endOfWordAt(0) : paragraph.size();
    // The whole prefix is measured anew with one more word. If "one two" fits but "one two three"
    // does not, the length goes from 3 to 7 and stops; the spaces after it are dropped, and
    // "three" starts the next line.
    while (length < paragraph.size() && measure(endOfWordAt(length + 1)).width <= _box.width) {
      length = endOfWordAt(length + 1);
    }
    const Size size = measure(length);
    _lines.push_back({std::string(paragraph.substr(0, length)), size.width});
    _extent = {std::max(_extent.width, size.width), _extent.height + size.height};
    paragraph.remove_prefix(std::min(paragraph.find_first_not_of(' ', length), paragraph.size()));
  } while (!paragraph.empty());
}

void TextSprite::renderIfDue(const DrawContext& context) const {
  const Transform& transform = context.transform;
  const double drawn =
      std::max(std::hypot(transform.a, transform.b), std::hypot(transform.c, transform.d));
  constexpr double roundingError = 1e-9;
  // The exchange has to run at every call, since rest means that two draws in a row had the same
  // scale. With a stage scale of 1, draws at 1, 1.5, 2 and 2 render at the first, stretch at the
  // next two and render again at the last.
  const bool isAtRest = std::abs(drawn - std::exchange(_lastDrawnDensity, drawn)) < roundingError;

  // A text that is drawn small is usually about to grow, so it is never rendered below full size.
  const double density = std::min(std::max(drawn, context.stageScale), finestDensity);
  const bool isOff = std::abs(density - _renderedDensity) > density * toleratedBlur;
  if (_renderedDensity > 0 && !(isAtRest && isOff)) return;

  _renderedDensity = density;
  for (const Line& line : _lines) line.texture = _font->render(line.text, _style, density);
}

void TextSprite::drawContent(const DrawContext& context) const {
  if (_lines.empty()) return;
  const Size box = naturalSize();
  const double reach = _style.outline;
  const auto leftOf = [&](double width) { return (box.width - width) * _align - reach; };
  double top = (box.height - _extent.height) / 2 - reach;
  const Rect all{leftOf(_extent.width), top, _extent.width + 2 * reach, _extent.height + 2 * reach};
  if (!context.sees(all)) return;

  renderIfDue(context);
  for (const Line& line : _lines) {
    if (line.texture) {
      const Size size = line.texture->size();
      context.canvas.drawTexture(*line.texture, Rect::of(size),
                                 {leftOf(line.width), top, size.width, size.height},
                                 context.transform, context.paint);
    }
    // Also moves past a line without a texture, so an empty line keeps its height.
    top += _extent.height / static_cast<double>(_lines.size());
  }
}

}  // namespace engine
