/*
 * Lists the objects of a scene and works out what a press at the middle of each would reach. An
 * object must first be in sight; then `Sprite::hitTest`, run from the system's root, tells what
 * takes the pointer there. `listObjects` and `findCovers` judge that sprite differently: one that
 * surely draws nothing leaves the object reachable, yet is reported as a cover. A shield makes the
 * object unreachable, but is not a cover.
 */
#include "drive/SceneTree.h"

#include <typeinfo>

#include "engine/display/ObjectSprite.h"
#include "engine/display/Stage.h"
#include "engine/scene/SceneSprite.h"
#include "engine/scene/Widget.h"
#include "ez/Actor.h"

namespace drive {
namespace {

using namespace engine;

/// Whether every sprite from the entity up passes the test.
template <typename Test>
bool allAbove(const EntityPtr& entity, Test test) {
  // Starts at the entity itself. Entities without a sprite are passed over and do not fail the
  // test.
  for (EntityPtr at = entity; at; at = at->parent()) {
    const auto sprite = at->get<Sprite>();
    if (sprite && !test(*sprite)) return false;
  }
  return true;
}

// Each alpha is tested alone, not their product: 0.1 inside 0.1 still counts as shown, and a
// single 0 anywhere above hides the entity.
bool isShown(const EntityPtr& entity) {
  return allAbove(entity,
                  [](const Sprite& sprite) { return sprite.visible && sprite.alpha.get() > 0; });
}

bool isOpenToPointer(const EntityPtr& entity) {
  return allAbove(entity, [](const Sprite& sprite) { return sprite.pointerEnabled; });
}

bool hasPressMessage(const Entity& entity) {
  const auto answersPress = [](const auto& object) {
    return !object.onPointerDown.empty() || !object.onPointerUp.empty();
  };
  // A widget decides alone: when its pointer is disabled the answer is no, and the actor is not
  // asked.
  if (const auto widget = entity.get<Widget>()) {
    return widget->pointerEnabled && (answersPress(*widget) || !widget->onClick.empty());
  }
  const auto actor = entity.get<ez::Actor>();
  return actor && answersPress(*actor);
}

bool isInSight(System& system, const EntityPtr& entity, const Rect& box) {
  // The middle itself must be on the screen, so an object that only pokes in at the edge is not in
  // sight.
  return !box.isEmpty() && isShown(entity) && isOpenToPointer(entity) &&
         system.stage().visibleArea().contains(box.center());
}

/// Null where the pointer reaches the entity itself, or nothing.
SpritePtr takerOfMiddle(System& system, const Entity& entity, const Rect& box) {
  auto hit = Sprite::hitTest(*system.root(), box.center());
  // A hit on something below the entity counts as a hit on the entity.
  return hit && !hit->entity()->isWithin(entity) ? hit : nullptr;
}

bool isReachable(System& system, const EntityPtr& entity, const Rect& box) {
  if (!isInSight(system, entity, box)) return false;
  const auto taker = takerOfMiddle(system, *entity, box);
  // Not meant for it when a child may see what is in the way, or when a shield shuts out every
  // press. Anything else in the way the child cannot see.
  return !taker || (isSurelyUnseen(*taker) && !isShield(system, *taker));
}

Object describe(System& system, const EntityPtr& entity, const ObjectInfo& info,
                const Sprite& sprite) {
  const auto stateful = entity->get<ObjectSprite>();
  const Rect box = sprite.worldBounds();
  const bool reachable = isReachable(system, entity, box);
  return {.entity = entity,
          .name = info.name,
          .classPath = info.classPath,
          .x = sprite.x.get(),
          .y = sprite.y.get(),
          .rotation = sprite.rotation.get(),
          .scaleX = sprite.scaleX.get(),
          .scaleY = sprite.scaleY.get(),
          .alpha = sprite.alpha.get(),
          .state = stateful ? stateful->state.get() : "",
          .box = box,
          .visible = isShown(entity),
          .reachable = reachable,
          .pressable = reachable && hasPressMessage(*entity)};
}

}  // namespace

std::vector<Object> listObjects(System& system, const Entity& scene,
                                std::optional<std::string_view> name) {
  std::vector<Object> objects;
  // A lambda cannot name itself, so it is passed to itself. A parent is added before its children,
  // which gives the drawing order.
  const auto visit = [&](const auto& self, const Entity& parent) -> void {
    for (const auto& child : parent.children()) {
      const auto described = child->get<Described>();
      if (described && (!name || described->info->name == *name)) {
        if (const auto sprite = child->get<Sprite>()) {
          objects.push_back(describe(system, child, *described->info, *sprite));
        }
      }
      // Goes down even where the child did not match or has no sprite, as objects below it may
      // still belong in the list.
      self(self, *child);
    }
  };
  visit(visit, scene);
  return objects;
}

std::vector<Cover> findCovers(System& system, const Entity& scene) {
  std::vector<Cover> covers;
  for (Object& object : listObjects(system, scene)) {
    // `reachable` cannot stand in for these tests: it is false both out of sight and under a
    // visible cover, and true under an unseen one.
    if (!isInSight(system, object.entity, object.box) || !hasPressMessage(*object.entity)) continue;
    const auto hit = Sprite::hitTest(*system.root(), object.middle());
    if (hit && (hit->entity()->isWithin(*object.entity) || isShield(system, *hit))) continue;
    covers.push_back({std::move(object), hit});
  }
  return covers;
}

std::string nameOfHit(const SpritePtr& hit) {
  if (!hit) return "nothing";
  // The nearest described entity, from the sprite's own upwards, gives the name.
  for (EntityPtr at = hit->entity(); at; at = at->parent()) {
    if (const auto described = at->get<Described>()) {
      const ObjectInfo& info = *described->info;
      return info.name.empty() ? "the object of " + info.origin : '"' + info.name + '"';
    }
  }
  return "a sprite of no object";
}

bool isShield(System& system, const Sprite& sprite) {
  // As its scene stands once it has arrived, not as a transition moves it.
  const auto scene = sprite.entity()->findUp<SceneSprite>();
  const auto fromWorld = scene ? scene->toWorld().inverse() : Transform();
  // A scene transform without an inverse, such as one scaled to nothing, cannot be undone, so the
  // sprite is taken for no shield.
  if (!fromWorld) return false;
  // Takes the scene's own movement out. While a scene is 1024 to the right, its full-screen sprite
  // spans 1024 to 2048 in the world, but 0 to 1024 here, and so still covers a screen 1024 wide.
  const Rect own = (*fromWorld * sprite.toWorld()).bounds(sprite.ownBounds());
  const Rect screen = system.stage().visibleArea();
  return own.x <= screen.x && own.y <= screen.y && own.right() >= screen.right() &&
         own.bottom() >= screen.bottom();
}

bool isSurelyUnseen(const Sprite& sprite) {
  // Compares the exact type, because a class derived from `Sprite` may draw something.
  const bool isBareBox = typeid(sprite) == typeid(Sprite) && sprite.entity()->children().empty();
  return isBareBox || !isShown(sprite.entity());
}

}  // namespace drive
