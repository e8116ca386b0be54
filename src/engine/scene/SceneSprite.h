// The picture of a scene. When it starts it builds the scene's layers, each a child entity with a
// plain sprite, and their objects. It finds them again by name, and makes clones of objects.
#pragma once

#include <string_view>
#include <vector>

#include "engine/display/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// On every entity that a scene sprite made from a description, plain pictures included.
class Described : public Component {
 public:
  explicit Described(ObjectInfoPtr description) : info(std::move(description)) {}
  const ObjectInfoPtr info;
};

class SceneSprite : public Sprite {
 public:
  /// `camera` is the part of the scene that is shown, and its size the sprite's natural size.
  SceneSprite(SceneInfoPtr scene, const Rect& camera, bool drawsBackground);

  const SceneInfo& info() const { return *_scene; }
  const Rect& camera() const { return _camera; }
  Size naturalSize() const override { return {_camera.width, _camera.height}; }

  /// These give null for an unknown name. Objects are those of the file, spawned or not, and still
  /// answer once disposed; clones are not among them. Of several namesakes the first counts.
  EntityPtr layer(std::string_view name) const;
  EntityPtr object(std::string_view name) const;

  /// The named object's scene object, if it is a `T`.
  template <typename T>
  std::shared_ptr<T> objectAs(std::string_view name) const {
    const auto found = object(name);
    return found ? found->get<T>() : nullptr;
  }

  /// The scene objects that are a `T`, in the order of the file.
  template <typename T>
  std::vector<std::shared_ptr<T>> objectsOf() const {
    std::vector<std::shared_ptr<T>> found;
    for (const auto& named : _objects) {
      if (auto object = named.entity->get<T>()) found.push_back(std::move(object));
    }
    return found;
  }

  /// A clone: a new entity with its sprite and scene object, not yet in the tree nor started.
  EntityPtr createObject(const ObjectInfoPtr& description);
  /// A clone, put in front in the layer that its description names; null without such a layer.
  EntityPtr spawn(const ObjectInfoPtr& description);

 protected:
  void onStart() override;
  void onRemoved() override;
  void drawContent(const DrawContext& context) const override;

 private:
  struct Named {
    std::string_view name;
    EntityPtr entity;
  };

  EntityPtr build(const ObjectInfoPtr& description, bool isClone);
  void populate(Entity& parent, const std::vector<ObjectInfoPtr>& descriptions, bool areClones);

  SceneInfoPtr _scene;
  Rect _camera;
  bool _drawsBackground;
  std::vector<Named> _layers;
  std::vector<Named> _objects;
};

}  // namespace engine
