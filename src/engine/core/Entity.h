// A node of the game's tree: it owns its components and its children, and is nothing more.
//
// Every walk (an update, a start, a message) takes an entity's components, and then its children,
// as they stand when it gets to them, keeps them alive, and skips those removed since. So the code
// that a walk runs may add, move or dispose anything, its own entity included.
//
// A disposed entity stays valid and inert: it holds nothing, and what is added to it is disposed.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/SnapshotList.h"

namespace engine {

class Entity final : public Disposable, public std::enable_shared_from_this<Entity> {
 public:
  static EntityPtr create();
  /// The disposed entity that stands in where there is none.
  static const EntityPtr& none();
  /// A new entity that holds the component.
  static EntityPtr with(const std::shared_ptr<Component>& component);

  /// Use `create`: an entity must be held by a shared pointer.
  Entity() = default;
  ~Entity() override;

  /// An inactive entity is not updated, nor is anything below it.
  bool active = true;

  /// Leaves the parent, then disposes the components, then the children.
  void dispose() override;
  bool isDisposed() const override { return _disposed; }

  // The tree.

  EntityPtr parent() const;
  /// In order of updating and drawing: the last is in front.
  SnapshotList<EntityPtr>::Snapshot children() const { return _children.snapshot(); }
  /// Whether the frame loop's root is this entity or above it.
  bool isUnderRoot() const;
  /// Whether `ancestor` is this entity or above it.
  bool isWithin(const Entity& ancestor) const;

  /// Appends the child, which leaves its former parent.
  void addChild(EntityPtr child);
  /// Leaves the parent, and stays as it is.
  void detach();
  void disposeChildren();
  void moveToFront();
  void moveToBack();
  /// A stable exchange sort: two neighbours swap when `compare`, cut to a whole number, is
  /// positive.
  void sortChildren(const std::function<double(const Entity&, const Entity&)>& compare);

  // Components.

  SnapshotList<std::shared_ptr<Component>>::Snapshot components() const {
    return _components.snapshot();
  }

  /// Appends the component, and disposes the one that held its slot.
  void add(const std::shared_ptr<Component>& component);

  template <typename T, typename... Args>
  std::shared_ptr<T> emplace(Args&&... args) {
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    add(component);
    return component;
  }

  /// Makes a component on a new last child of its own.
  template <typename T, typename... Args>
  std::shared_ptr<T> emplaceChild(Args&&... args) {
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    addChild(with(component));
    return component;
  }

  /// This entity's component that is a `T`, or null.
  template <typename T>
  std::shared_ptr<T> get() const {
    for (const auto& component : _components.view()) {
      if (auto* found = dynamic_cast<T*>(component.get())) return {component, found};
    }
    return nullptr;
  }

  /// `get`, making the component if there is none.
  template <typename T>
  std::shared_ptr<T> getOrAdd() {
    auto found = get<T>();
    return found ? found : emplace<T>();
  }

  /// The nearest `T` on this entity or above it, or null.
  template <typename T>
  std::shared_ptr<T> findUp() const {
    for (const Entity* at = this; at != nullptr; at = at->_parent) {
      if (auto found = at->get<T>()) return found;
    }
    return nullptr;
  }

  /// The first `T` on this entity or, depth first, below it, or null.
  template <typename T>
  std::shared_ptr<T> findDown() const {
    if (auto found = get<T>()) return found;
    for (const auto& child : _children.view()) {
      if (auto found = child->findDown<T>()) return found;
    }
    return nullptr;
  }

  // Time.

  /// Starts every component here and below that has not started, depth first.
  void startNow();
  /// Updates the components, starting each if need be, and then the children.
  void update(double dt);

  // Messages. Each gives whether a component handled it. An empty name is no message.

  bool send(std::string_view name, const MessageArgument& argument = {});
  /// To this entity and then to each of its ancestors.
  bool sendUp(std::string_view name, const MessageArgument& argument = {});
  /// To this entity and then, depth first, to all below it.
  bool sendDown(std::string_view name, const MessageArgument& argument = {});

 private:
  friend class Component;
  friend class FrameLoop;

  template <typename Visit>
  void forEachChild(Visit visit);
  void updateWhileKept(double dt);

  Entity* _parent = nullptr;  // The parent clears this before it goes.
  SnapshotList<std::shared_ptr<Component>> _components;
  SnapshotList<EntityPtr> _children;
  bool _disposed = false;
  bool _isRoot = false;
};

}  // namespace engine
