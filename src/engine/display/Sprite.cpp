/*
 * Places, draws and hit-tests sprites on the entity tree. Drawing goes from parent to child, each
 * sprite deriving its own context from its parent's, and entities without a sprite pass theirs
 * through unchanged. Hit-testing goes the other way round, from the front child to the back and
 * only then to the sprite itself. A mask and the sprite it masks refer to each other weakly, and
 * the mask is drawn only as part of that sprite.
 */
#include "engine/display/Sprite.h"

#include <algorithm>

namespace engine {
namespace {

/// Called for every entity in every frame, so it takes no share of the sprite.
const Sprite* spriteOf(const Entity& entity) {
  for (const auto& component : entity.components()) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(component.get())) return sprite;
  }
  return nullptr;
}

Color multiplied(Color a, Color b) {
  constexpr Color full = 0xff;
  Color product = 0;
  for (const int shift : {0, 8, 16}) {
    // Each channel counts as a share of 255: 0x80 times 0x80 gives 0x40, and white leaves the
    // other colour as it is.
    product |= (((a >> shift) & full) * ((b >> shift) & full) / full) << shift;
  }
  return product;
}

Rect boundsBelow(const Entity& entity) {
  Rect bounds;
  for (const auto& child : entity.children()) {
    const Sprite* sprite = spriteOf(*child);
    if (sprite == nullptr) {
      bounds = bounds.united(boundsBelow(*child));
    } else if (sprite->visible) {
      // A sprite's world bounds include what is below it, so the walk stops here; a hidden sprite
      // leaves out its whole branch.
      bounds = bounds.united(sprite->worldBounds());
    }
  }
  return bounds;
}

}  // namespace

void Sprite::setPosition(Point position) {
  x.set(position.x);
  y.set(position.y);
}

void Sprite::setScale(double scale) {
  scaleX.set(scale);
  scaleY.set(scale);
}

void Sprite::setAnchor(Point anchor) {
  anchorX.set(anchor.x);
  anchorY.set(anchor.y);
}

void Sprite::centerAnchor() {
  setAnchor(ownBounds().center());
}

Transform Sprite::toParent() const {
  return Transform::place(position() + nudge, {scaleX.get(), scaleY.get()}, rotation.get(),
                          {anchorX.get(), anchorY.get()});
}

Transform Sprite::toWorld() const {
  const auto parent = entity()->parent();
  const auto above = parent ? parent->findUp<Sprite>() : nullptr;
  // The right-hand transform applies first: from own coordinates to the parent's, then onwards to
  // the world.
  return above ? above->toWorld() * toParent() : toParent();
}

Rect Sprite::worldBounds() const {
  const Transform transform = toWorld();
  // A sprite without a size counts as a point at its origin.
  const Rect own = ownBounds().isEmpty() ? Rect{transform.tx, transform.ty, 0, 0}
                                         : transform.bounds(ownBounds());
  const Rect all = boundsBelow(*entity()).united(own);
  return scissor ? all.intersection(transform.bounds(*scissor)) : all;
}

void Sprite::setMask(const SpritePtr& mask) {
  // The former mask loses its link back, so it draws and takes the pointer as an ordinary sprite
  // again.
  if (const auto former = _mask.lock()) former->_maskOf.reset();
  _mask = mask;
  if (mask) mask->_maskOf = shared(this);
}

bool Sprite::servesAsMask() const {
  const auto masked = _maskOf.lock();
  return masked && !masked->isDisposed();
}

void Sprite::onUpdate(double dt) {
  for (auto* value : {&x, &y, &rotation, &scaleX, &scaleY, &anchorX, &anchorY, &alpha}) {
    value->update(dt);
  }
}

void Sprite::drawTree(const Entity& entity, const DrawContext& parent) {
  if (const Sprite* sprite = spriteOf(entity)) return sprite->draw(entity, parent);
  for (const auto& child : entity.children()) drawTree(*child, parent);
}

void Sprite::draw(const Entity& entity, const DrawContext& parent) const {
  if (!visible || alpha.get() <= 0 || servesAsMask()) return;

  DrawContext context = parent;
  context.transform = parent.transform * toParent();
  // Alpha multiplies down the tree, and a value above 1 cannot make a child more opaque than its
  // parent.
  context.paint.alpha *= std::min(alpha.get(), 1.0);
  if (tint != white) context.paint.color = multiplied(parent.paint.color, tint);
  if (scissor) {
    // Clips are upright boxes, so a rotated scissor clips to the box around it.
    context.clip = context.transform.bounds(*scissor).intersection(parent.clip);
    // Returning before the push keeps pushes and pops in balance.
    if (context.clip.isEmpty()) return;
    context.canvas.pushClip(context.clip);
  }

  if (const auto mask = _mask.lock(); mask && !mask->isDisposed()) {
    drawMasked(entity, *mask, context);
  } else {
    drawWithChildren(entity, context);
  }
  if (scissor) context.canvas.popClip();
}

void Sprite::drawWithChildren(const Entity& entity, const DrawContext& context) const {
  drawContent(context);
  for (const auto& child : entity.children()) drawTree(*child, context);
}

void Sprite::drawMasked(const Entity& entity, const Sprite& mask,
                        const DrawContext& context) const {
  const auto fromWorld = toWorld().inverse();
  if (!fromWorld) return;
  // The mask may lie anywhere in the tree, so the way to it leads through the world.
  DrawContext shapes = context;
  // Read from the right: from the mask to the world, from there to this sprite's own coordinates,
  // and then to wherever the context draws them.
  shapes.transform = context.transform * *fromWorld * mask.toWorld();
  // The sprite's tint and alpha already apply to its content and must not act again through the
  // mask.
  shapes.paint = {};
  if (!shapes.transform.inverse()) return;  // A mask shrunk to nothing lets nothing through.

  context.canvas.beginMasked();
  drawWithChildren(entity, context);
  context.canvas.beginMask();
  mask.drawContent(shapes);
  context.canvas.endMasked();
}

SpritePtr Sprite::hitTest(const Entity& entity, Point point) {
  auto sprite = entity.get<Sprite>();
  if (sprite) {
    // This rules out everything below the sprite too, as the search returns before reaching the
    // children.
    if (!sprite->visible || !sprite->pointerEnabled || sprite->servesAsMask()) return nullptr;
    const auto toOwn = sprite->toParent().inverse();
    // A sprite scaled to 0 has no inverse and cannot be hit.
    if (!toOwn) return nullptr;
    point = toOwn->apply(point);
    if (sprite->scissor && !sprite->scissor->contains(point)) return nullptr;
  }

  const auto children = entity.children();
  // Later children are drawn over earlier ones, so the search starts with the last.
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (auto hit = hitTest(**child, point)) return hit;
  }
  return sprite && sprite->ownBounds().contains(point) ? sprite : nullptr;
}

Paint DrawContext::paintIn(Color color) const {
  return {multiplied(paint.color, color), paint.alpha, paint.blend};
}

}  // namespace engine
