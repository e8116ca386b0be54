/*
 * Passes a sprite's pointer events on as messages, and keeps the pressed and hovered states that
 * updateLook follows. A press begins on the sprite but ends with the pointer's own release signal,
 * which leads to the click. Docking runs apart from this, at start and at each resize. All of it
 * is set up at start, and only if the entity has a sprite by then.
 */
#include "engine/scene/Widget.h"

#include <utility>

#include "engine/System.h"
#include "engine/display/Pointer.h"
#include "engine/display/Stage.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

/// A covered scene is off the tree. One that is leaving stays on it for a while, but not on top.
bool isInTopScene(const Entity& entity) {
  if (!entity.isUnderRoot()) return false;
  const auto director = entity.findUp<Director>();
  const auto top = director ? director->topScene() : nullptr;
  // Without a director, being on the tree is enough; a director without a top scene means no.
  return !director || (top && entity.isWithin(*top));
}

}  // namespace

void Widget::describe(Class<Widget>& type) {
  type.path("engine.Widget", "Sends pointer messages, and docks to the edges of the screen.")
      .extends<SceneObject>();
  type.property("pointerEnabled", &Widget::pointerEnabled,
                "Whether it takes the pointer at first.");
  type.message("onPointerDown", &Widget::onPointerDown, "The pointer is pressed on it.");
  type.message("onPointerUp", &Widget::onPointerUp, "The pointer is released on it.");
  type.message("onPointerIn", &Widget::onPointerIn, "The pointer comes onto it.");
  type.message("onPointerOut", &Widget::onPointerOut, "The pointer leaves it.");
  type.message("onClick", &Widget::onClick, "A press on it is released, anywhere.");
  type.property("dockX", &Widget::dockX, "The side of the screen to which it keeps its distance.");
  type.property("dockY", &Widget::dockY, "The same for the top or the bottom.");
}

void Widget::onStart() {
  SceneObject::onStart();
  const auto sprite = entity()->get<Sprite>();
  if (!sprite) return;
  sprite->pointerEnabled = pointerEnabled;
  listenToPointer(*sprite);
  listen(System::current().stage().resized, [this] { dock(); });
  dock();
}

void Widget::listenToPointer(Sprite& sprite) {
  listen(sprite.pointerDown, [this] {
    setPressed(true);
    emitMessage(onPointerDown);
  });
  listen(sprite.pointerUp, [this] { emitMessage(onPointerUp); });
  listen(sprite.pointerIn, [this] {
    setHovered(true);
    emitMessage(onPointerIn);
  });
  listen(sprite.pointerOut, [this] {
    setHovered(false);
    emitMessage(onPointerOut);
  });
  // The pointer's signal, unlike the sprite's, also tells of a release after the finger has slid
  // off.
  listen(System::current().pointer().up, [this] { release(); });
  if (const auto scene = entity()->findUp<Scene>()) {
    // With the press cleared here, the later release sends no click.
    listen(scene->hidden, [this] { setPressed(false); });
  }
}

void Widget::setPressed(bool pressed) {
  if (std::exchange(_isPressed, pressed) != pressed) updateLook();
}

void Widget::setHovered(bool hovered) {
  if (std::exchange(_isHovered, hovered) != hovered) updateLook();
}

void Widget::release() {
  if (!_isPressed) return;
  // Cleared before the click goes out, so that whatever handles it finds the widget unpressed.
  setPressed(false);
  if (isInTopScene(*entity())) emitMessage(onClick);
}

void Widget::dock() {
  const auto sprite = entity()->get<Sprite>();
  if (!sprite) return;
  // The visible area is centred on the design area, so opposite margins are equal.
  const Rect visible = System::current().stage().visibleArea();
  // If visible.x is -50, docking left gives -50 and docking right gives 50. An undocked axis stays
  // 0.
  Point docking;
  if (dockX != DockX::None) docking.x = dockX == DockX::Left ? visible.x : -visible.x;
  if (dockY != DockY::None) docking.y = dockY == DockY::Top ? visible.y : -visible.y;

  // Only the difference is applied: going from -50 to -80 shifts by -30, so repeated resizes do
  // not add up and other moves of the sprite are kept.
  const Point change = docking - std::exchange(_docking, docking);
  sprite->x.shift(change.x);
  sprite->y.shift(change.y);
}

}  // namespace engine
