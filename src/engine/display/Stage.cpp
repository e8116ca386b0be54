/*
 * Fits a fixed design area into a stage of changing size and derives from one scale what is drawn,
 * clipped and seen. The viewport, clip and visible area are worked out afresh from the last
 * accepted size at each call, so nothing needs refreshing after a resize. Drawing hands them down
 * the sprite tree together.
 */
#include "engine/display/Stage.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ProjectConfig.h"
#include "engine/display/Sprite.h"

namespace engine {

Stage::Stage(const ProjectConfig& config)
    : Stage(config.designSize(), config.maxSize(),
            config.scaleMode() == ProjectConfig::scaleWholeStage) {}

Stage::Stage(Size designSize, Size maxSize, bool fitsWorld)
    : _designSize(designSize), _maxSize(maxSize), _fitsWorld(fitsWorld), _size(designSize) {}

void Stage::resize(Size pixels) {
  const Size whole{std::floor(pixels.width), std::floor(pixels.height)};
  // Compared after rounding down, so a change within one pixel emits nothing. A side shorter than
  // a pixel becomes 0 and is refused, which keeps it from bringing the scale to zero.
  if (whole == _size || Rect::of(whole).isEmpty()) return;
  _size = whole;
  resized.emit();
}

double Stage::scale() const {
  return std::min(_size.width / _designSize.width, _size.height / _designSize.height);
}

Transform Stage::viewport() const {
  if (!_fitsWorld) return {};
  return Transform::place(Rect::of(_size).center(), {scale(), scale()}, 0,
                          Rect::of(_designSize).center());
}

Point Stage::toWorld(Point pixel) const {
  return viewport().inverse().value_or(Transform()).apply(pixel);
}

std::optional<Rect> Stage::clip() const {
  if (!_fitsWorld) return std::nullopt;
  // With a design area of 800 by 600, a largest size of 1000 by 600 and a stage of 1600 by 600,
  // the scale is 1 and this spans pixels 300 to 1300 across, so drawing is clipped there.
  const Rect largest = viewport().bounds(aroundDesignArea(_maxSize));
  constexpr double roundingError = 1e-6;
  const bool coversStage = largest.width + roundingError >= _size.width &&
                           largest.height + roundingError >= _size.height;
  if (coversStage) return std::nullopt;
  return largest.intersection(Rect::of(_size));
}

Rect Stage::visibleArea() const {
  Size seen{_size.width / scale(), _size.height / scale()};
  if (_fitsWorld) {
    seen = {std::min(seen.width, std::max(_designSize.width, _maxSize.width)),
            std::min(seen.height, std::max(_designSize.height, _maxSize.height))};
  }
  return aroundDesignArea(seen);
}

Rect Stage::aroundDesignArea(Size size) const {
  return {(_designSize.width - size.width) / 2, (_designSize.height - size.height) / 2, size.width,
          size.height};
}

void Stage::draw(const Entity& root, Canvas& canvas) const {
  const auto pixels = clip();
  if (pixels) canvas.pushClip(*pixels);
  Sprite::drawTree(root, {.canvas = canvas,
                          .transform = viewport(),
                          .clip = pixels.value_or(Rect::of(_size)),
                          .stageScale = scale()});
  if (pixels) canvas.popClip();
}

}  // namespace engine
