// What an entity looks like, and where. The entities below it are drawn over it and move, turn,
// scale and fade with it; an entity without a sprite passes its parent's on. An entity holds one.
//
// A plain `Sprite` draws nothing: it groups what lies below it, and takes the pointer inside the
// size that it was given. "World" coordinates are those of the root entity: design pixels, before
// the stage is fitted to the screen.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/AnimatedValue.h"
#include "engine/core/Entity.h"
#include "engine/host/Canvas.h"

namespace engine {

class Sprite;
using SpritePtr = std::shared_ptr<Sprite>;

enum class PointerSource { Mouse, Touch };

struct PointerEvent {
  Point position;  ///< In world coordinates.
  SpritePtr hit;   ///< The frontmost sprite under the pointer, or null.
  PointerSource source = PointerSource::Mouse;
};

/// Where and how one sprite is drawn.
struct DrawContext {
  Canvas& canvas;
  Transform transform;    ///< From the sprite's own coordinates to the stage's pixels.
  Paint paint;            ///< With the alpha and the tint of the sprite and of all above it.
  Rect clip;              ///< The pixels that can still be seen.
  double stageScale = 1;  ///< How many of the stage's pixels one of the world's covers.

  /// Whether any of this rectangle of the sprite's own would be seen.
  bool sees(const Rect& local) const {
    return !transform.bounds(local).intersection(clip).isEmpty();
  }
  /// The paint for something that has a colour of its own.
  Paint paintIn(Color color) const;
};

class Sprite : public Component {
 public:
  explicit Sprite(Size size = {}) : _size(size) {}

  AnimatedValue x;
  AnimatedValue y;
  AnimatedValue rotation;  ///< Degrees, clockwise.
  AnimatedValue scaleX{1};
  AnimatedValue scaleY{1};
  /// The sprite's own point that lies at (x, y), and about which it turns and scales.
  AnimatedValue anchorX;
  AnimatedValue anchorY;
  AnimatedValue alpha{1};
  Color tint = white;
  /// Displaces it without touching `x` and `y`, which others may be setting or animating.
  Point nudge;

  /// When false, neither it nor anything below it is drawn or hit.
  bool visible = true;
  /// When false, neither it nor anything below it is hit.
  bool pointerEnabled = true;
  /// In its own coordinates: it and all below it are drawn and hit only inside.
  std::optional<Rect> scissor;

  /// An event on a sprite below this one counts for this one too.
  Signal<PointerEvent> pointerDown;
  Signal<PointerEvent> pointerMove;
  Signal<PointerEvent> pointerUp;
  Signal<PointerEvent> pointerIn;
  Signal<PointerEvent> pointerOut;

  Point position() const { return {x.get(), y.get()}; }
  void setPosition(Point position);
  void setScale(double scale);
  void setAnchor(Point anchor);
  void centerAnchor();

  /// Its size before scaling.
  virtual Size naturalSize() const { return _size; }
  /// What it covers itself, in its own coordinates; the pointer hits it there.
  virtual Rect ownBounds() const { return Rect::of(naturalSize()); }

  /// From its own coordinates to those of the sprite above it, and to the world's.
  Transform toParent() const;
  Transform toWorld() const;
  /// The upright box, in world coordinates, around it and every visible sprite below it.
  Rect worldBounds() const;

  /// Only what lies inside the mask's shapes shows; the mask itself is no longer drawn as a sprite.
  /// Null clears it, and so does disposing the mask.
  void setMask(const SpritePtr& mask);

  /// Draws an entity and all below it, inside what `parent` describes.
  static void drawTree(const Entity& entity, const DrawContext& parent);
  /// The frontmost sprite on or below the entity at a point given in its parent's coordinates.
  static SpritePtr hitTest(const Entity& entity, Point point);

 protected:
  std::type_index slot() const final { return typeid(Sprite); }
  /// Advances the animated values.
  void onUpdate(double dt) override;
  /// Draws the sprite itself, behind the entities below it.
  virtual void drawContent(const DrawContext& /*context*/) const {}

 private:
  void draw(const Entity& entity, const DrawContext& parent) const;
  void drawWithChildren(const Entity& entity, const DrawContext& context) const;
  void drawMasked(const Entity& entity, const Sprite& mask, const DrawContext& context) const;
  bool servesAsMask() const;

  Size _size;
  std::weak_ptr<Sprite> _mask;
  std::weak_ptr<Sprite> _maskOf;
};

}  // namespace engine
