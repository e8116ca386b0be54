/*
 * Builds the entities of a scene from its descriptions: a child for each layer, then its tiles,
 * then its objects, each followed by its own children. Objects of the file are also recorded,
 * spawned or not, and the lookups by name search those records. Clones take the same path through
 * build and populate, but leave no record. The sprite itself draws just the background.
 */
#include "engine/scene/SceneSprite.h"

#include <algorithm>

#include "engine/System.h"
#include "engine/assets/AssetManager.h"
#include "engine/assets/ProjectConfig.h"
#include "engine/scene/Looks.h"

namespace engine {
namespace {

EntityPtr firstNamed(const auto& all, std::string_view name) {
  const auto found = std::ranges::find_if(all, [&](const auto& one) { return one.name == name; });
  return found == all.end() || name.empty() ? nullptr : found->entity;
}

}  // namespace

SceneSprite::SceneSprite(SceneInfoPtr scene, const Rect& camera, bool drawsBackground)
    : _scene(std::move(scene)), _camera(camera), _drawsBackground(drawsBackground) {
  setAnchor({camera.x, camera.y});
}

EntityPtr SceneSprite::layer(std::string_view name) const {
  return firstNamed(_layers, name);
}
EntityPtr SceneSprite::object(std::string_view name) const {
  return firstNamed(_objects, name);
}

EntityPtr SceneSprite::createObject(const ObjectInfoPtr& description) {
  return build(description, true);
}

EntityPtr SceneSprite::spawn(const ObjectInfoPtr& description) {
  const auto home = layer(description->layer);
  if (!home) return nullptr;
  auto clone = createObject(description);
  home->addChild(clone);
  return clone;
}

void SceneSprite::onStart() {
  const auto assets = entity()->findUp<AssetManager>();
  for (const auto& description : _scene->layers) {
    const auto sprite = entity()->emplaceChild<Sprite>();
    sprite->setPosition(description->position);
    sprite->alpha.set(description->alpha);
    sprite->visible = description->visible;
    // The name is a view into the description, which _scene keeps alive.
    _layers.push_back({description->name, sprite->entity()});
    addTiles(*sprite->entity(), *description, assets.get());
    populate(*sprite->entity(), description->objects, false);
  }
}

void SceneSprite::onRemoved() {
  // Templates hang on no parent, so nothing else would dispose them.
  for (const auto& named : _objects) {
    if (!named.entity->parent()) named.entity->dispose();
  }
}

void SceneSprite::drawContent(const DrawContext& context) const {
  if (!_drawsBackground || !_scene->background) return;
  const Size widest = System::current().config().maxSize();
  // Half of what the largest size has beyond the camera goes on each side: 1000 against a camera
  // 800 wide gives 100 left and right. A larger camera gives 0, not a negative margin.
  const Point margin{std::max(0.0, widest.width - _camera.width) / 2,
                     std::max(0.0, widest.height - _camera.height) / 2};
  context.canvas.fillRect({_camera.x - margin.x, _camera.y - margin.y, _camera.width + 2 * margin.x,
                           _camera.height + 2 * margin.y},
                          context.transform, {*_scene->background, context.paint.alpha});
}

EntityPtr SceneSprite::build(const ObjectInfoPtr& description, bool isClone) {
  auto made = Entity::with(makeSprite(*description, entity()->findUp<AssetManager>().get()));
  made->emplace<Described>(description);
  // Recorded before its children are built, so that a parent comes ahead of them in objectsOf.
  if (!isClone) _objects.push_back({description->name, made});

  if (!description->classPath.empty()) {
    const auto behaviour = System::current().classes().buildAs<SceneObject>(
        description->classPath, description->properties, *_scene, description->origin);
    if (behaviour) {
      // Set before the behaviour joins the entity, so that its hooks find the real description and
      // not the empty default.
      behaviour->info = description;
      made->add(behaviour);
    }
  }
  populate(*made, description->children, isClone);
  return made;
}

void SceneSprite::populate(Entity& parent, const std::vector<ObjectInfoPtr>& descriptions,
                           bool areClones) {
  for (const auto& description : descriptions) {
    // A clone's unspawned child would have neither a parent nor a record to hold it, so it is not
    // built.
    if (areClones && !description->spawned) continue;
    auto made = build(description, areClones);
    // An unspawned object gets no parent; its record in _objects holds it as a template.
    if (description->spawned) parent.addChild(std::move(made));
  }
}

}  // namespace engine
