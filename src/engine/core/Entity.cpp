/*
 * Keeps the entity tree consistent from both ends: children and components are held by shared
 * pointer, while the links back up, `_parent` and a component's `_entity`, are plain pointers. The
 * walks for updates, starts and messages go over a snapshot of the components, then over one of
 * the children through `forEachChild`. Each walk's entry point first takes a share of its entity,
 * since a component may drop the last other one. Those shares come from `shared_from_this`, so an
 * entity must already be held by a shared pointer.
 */
#include "engine/core/Entity.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace engine {

EntityPtr Entity::create() {
  return std::make_shared<Entity>();
}

const EntityPtr& Entity::none() {
  // Made and disposed once, on the first call, so `add` and `addChild` on it dispose what they are
  // given.
  static const EntityPtr entity = [] {
    auto made = create();
    made->dispose();
    return made;
  }();
  return entity;
}

EntityPtr Entity::with(const std::shared_ptr<Component>& component) {
  auto entity = create();
  entity->add(component);
  return entity;
}

// Components and children may outlive the entity through shares held elsewhere, so their plain
// pointers to it are cleared. Nothing is disposed here.
Entity::~Entity() {
  for (const auto& component : _components.view()) component->_entity = nullptr;
  for (const auto& child : _children.view()) child->_parent = nullptr;
}

/// The caller keeps this entity alive.
template <typename Visit>
void Entity::forEachChild(Visit visit) {
  if (_children.view().empty()) return;
  for (const auto& child : children()) {
    // An earlier visit may have detached this child or moved it to another parent. The snapshot
    // still lists it, but it is no longer ours to visit.
    if (child->_parent == this) visit(*child);
  }
}

void Entity::dispose() {
  // The flag is set before anything else: a nested `dispose` returns at once, and whatever is
  // added during the disposal is disposed too.
  if (std::exchange(_disposed, true)) return;
  // `detach` gives up the parent's share, which may be the last.
  const auto keep = shared_from_this();
  detach();
  for (const auto& component : components()) component->dispose();
  disposeChildren();
}

EntityPtr Entity::parent() const {
  return _parent != nullptr ? _parent->shared_from_this() : nullptr;
}

bool Entity::isUnderRoot() const {
  // `_isRoot` counts only at the top of the chain, and a disposed root no longer counts.
  return _parent != nullptr ? _parent->isUnderRoot() : _isRoot && !_disposed;
}

bool Entity::isWithin(const Entity& ancestor) const {
  return this == &ancestor || (_parent != nullptr && _parent->isWithin(ancestor));
}

void Entity::addChild(EntityPtr child) {
  if (child->_disposed) return;
  if (_disposed) return child->dispose();
  assert(!isWithin(*child) && "an entity cannot lie below itself");
  // `child` is our own share, so leaving the old parent cannot destroy it. Adding a child again to
  // the same parent moves it to the end.
  child->detach();
  child->_parent = this;
  _children.edit().push_back(std::move(child));
}

void Entity::detach() {
  if (_parent == nullptr) return;
  const auto keep = shared_from_this();
  std::erase(std::exchange(_parent, nullptr)->_children.edit(), keep);
}

void Entity::disposeChildren() {
  const auto keep = shared_from_this();
  forEachChild([](Entity& child) { child.dispose(); });
}

void Entity::moveToFront() {
  if (_parent == nullptr) return;
  auto& siblings = _parent->_children.edit();
  const auto self = std::ranges::find(siblings, shared_from_this());
  // The others keep their order: moving B to the front turns A B C D into A C D B.
  std::rotate(self, self + 1, siblings.end());
}

void Entity::moveToBack() {
  if (_parent == nullptr) return;
  auto& siblings = _parent->_children.edit();
  const auto self = std::ranges::find(siblings, shared_from_this());
  // Here C turns A B C D into C A B D.
  std::rotate(siblings.begin(), self, self + 1);
}

void Entity::sortChildren(const std::function<double(const Entity&, const Entity&)>& compare) {
  // "Less than 1 apart" is no strict ordering, so the standard sorts may not be used.
  auto& order = _children.edit();
  for (std::size_t i = 1; i < order.size(); ++i) {
    // With a plain difference as `compare`, 3 1 2 becomes 1 3 2 and then 1 2 3, while 1.5 before 1
    // stays, being only 0.5 apart.
    for (std::size_t j = i; j > 0 && compare(*order[j - 1], *order[j]) >= 1; --j) {
      std::swap(order[j - 1], order[j]);
    }
  }
}

void Entity::add(const std::shared_ptr<Component>& component) {
  assert(!component->isAttached() && "a component stays on its first entity");
  const auto keep = shared_from_this();
  for (const auto& held : components()) {
    if (held->slot() == component->slot()) held->dispose();
  }
  // Checked after the loop, because disposing the former holder of the slot may run code that
  // disposes this entity or the new component.
  if (_disposed || component->isDisposed()) return component->dispose();
  component->_entity = this;
  _components.edit().push_back(component);
  // Called last, when entity and component already know each other.
  component->onAdded();
}

void Entity::startNow() {
  const auto keep = shared_from_this();
  for (const auto& component : components()) component->start();
  forEachChild([](Entity& child) { child.startNow(); });
}

void Entity::update(double dt) {
  const auto keep = shared_from_this();
  updateWhileKept(dt);
}

/// A walk's snapshot keeps each child alive, which spares every entity a share of itself a frame.
void Entity::updateWhileKept(double dt) {
  if (!active) return;
  for (const auto& component : components()) {
    if (!component->hasStarted()) component->start();
    // Asked after `start`, which may have disposed the component.
    if (!component->isDisposed()) component->onUpdate(dt);
  }
  forEachChild([dt](Entity& child) { child.updateWhileKept(dt); });
}

bool Entity::send(std::string_view name, const MessageArgument& argument) {
  if (name.empty()) return false;
  const auto keep = shared_from_this();
  bool handled = false;
  for (const auto& component : components()) {
    // `|=` does not short-circuit, so a component hears the message even when an earlier one has
    // handled it.
    if (!component->isDisposed()) handled |= component->onMessage(name, argument);
  }
  return handled;
}

bool Entity::sendUp(std::string_view name, const MessageArgument& argument) {
  if (name.empty()) return false;
  const std::string message(name);  // The sender's own text may go when a handler disposes it.
  bool handled = false;
  for (auto at = shared_from_this(); at;) {
    // The parent is read and held before the handlers run, so one that detaches or disposes `at`
    // does not cut the way up short.
    auto next = at->parent();
    handled |= at->send(message, argument);
    at = std::move(next);
  }
  return handled;
}

bool Entity::sendDown(std::string_view name, const MessageArgument& argument) {
  const auto keep = shared_from_this();
  bool handled = send(name, argument);
  // The children are listed only after this entity's components have answered, so a child that one
  // of them adds hears the message too.
  forEachChild([&](Entity& child) { handled |= child.sendDown(name, argument); });
  return handled;
}

}  // namespace engine
