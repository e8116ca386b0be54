// The surface that the game is drawn on, and how the world is fitted to it: the design area as
// large as fits, in the middle, with whatever lies around it showing up to the largest visible
// size.
#pragma once

#include <optional>

#include "engine/core/Entity.h"
#include "engine/host/Canvas.h"

namespace engine {

class ProjectConfig;

class Stage {
 public:
  /// Until the first resize it has the design size.
  explicit Stage(const ProjectConfig& config);
  /// Without `fitsWorld` the world is left unscaled, and each scene fits itself.
  Stage(Size designSize, Size maxSize, bool fitsWorld);

  /// Emitted at every real change of size.
  Signal<> resized;

  /// In whole pixels.
  Size size() const { return _size; }
  /// An empty size is ignored.
  void resize(Size pixels);

  Size designSize() const { return _designSize; }
  /// The scale at which the design area just fits.
  double scale() const;
  /// From world coordinates to the stage's pixels.
  Transform viewport() const;
  /// And back.
  Point toWorld(Point pixel) const;
  /// The pixels to which drawing is kept; none when it may use them all.
  std::optional<Rect> clip() const;
  /// What can be seen, in design pixels, centred on the design area. Widgets dock to its edges.
  Rect visibleArea() const;

  void draw(const Entity& root, Canvas& canvas) const;

 private:
  Rect aroundDesignArea(Size size) const;

  Size _designSize;
  Size _maxSize;
  bool _fitsWorld;
  Size _size;
};

}  // namespace engine
