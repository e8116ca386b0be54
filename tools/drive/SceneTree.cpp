#include "drive/SceneTree.h"

#include <array>

#include "engine/display/ObjectSprite.h"
#include "engine/display/Stage.h"
#include "engine/scene/SceneSprite.h"
#include "engine/scene/Widget.h"
#include "ez/Actor.h"

namespace drive {
namespace {

using namespace engine;

bool isShown(const EntityPtr& entity) {
  for (EntityPtr at = entity; at; at = at->parent()) {
    const auto sprite = at->get<Sprite>();
    if (sprite && (!sprite->visible || sprite->alpha.get() <= 0)) return false;
  }
  return true;
}

bool hasPressMessage(const Entity& entity) {
  const auto answersPress = [](const auto& object) {
    return !object.onPointerDown.empty() || !object.onPointerUp.empty();
  };
  if (const auto widget = entity.get<Widget>()) {
    return widget->pointerEnabled && (answersPress(*widget) || !widget->onClick.empty());
  }
  const auto actor = entity.get<ez::Actor>();
  return actor && answersPress(*actor);
}

std::optional<Point> findTouchPoint(System& system, const Entity& entity, const Rect& box) {
  const Rect seen = box.intersection(system.stage().visibleArea());
  if (seen.isEmpty()) return std::nullopt;
  constexpr std::array shares{0.5, 0.3, 0.7, 0.1, 0.9};
  for (const double down : shares) {
    for (const double across : shares) {
      const Point point{seen.x + seen.width * across, seen.y + seen.height * down};
      const auto hit = Sprite::hitTest(*system.root(), point);
      if (hit && hit->entity()->isWithin(entity)) return point;
    }
  }
  return std::nullopt;
}

Object describe(System& system, const EntityPtr& entity, const ObjectInfo& info,
                const Sprite& sprite) {
  const auto stateful = entity->get<ObjectSprite>();
  const Rect box = sprite.worldBounds();
  const auto touchPoint = findTouchPoint(system, *entity, box);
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
          .touchPoint = touchPoint,
          .pressable = touchPoint && hasPressMessage(*entity)};
}

}  // namespace

std::vector<Object> listObjects(System& system, const Entity& scene,
                                std::optional<std::string_view> name) {
  std::vector<Object> objects;
  const auto visit = [&](const auto& self, const Entity& parent) -> void {
    for (const auto& child : parent.children()) {
      const auto described = child->get<Described>();
      if (described && (!name || described->info->name == *name)) {
        if (const auto sprite = child->get<Sprite>()) {
          objects.push_back(describe(system, child, *described->info, *sprite));
        }
      }
      self(self, *child);
    }
  };
  visit(visit, scene);
  return objects;
}

}  // namespace drive
