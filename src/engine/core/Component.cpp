/*
 * Takes a component through its start and its disposal, and keeps the handlers and owned things
 * that end with it. Disposal is final: afterwards `start` and `handle` do nothing, and `own`
 * disposes what it is given.
 */
#include "engine/core/Component.h"

#include <utility>

#include "engine/core/Entity.h"
#include "engine/core/Problem.h"

namespace engine {

Component::~Component() {
  for (const auto& thing : _owned) thing->dispose();
}

EntityPtr Component::entity() const {
  return _entity != nullptr ? _entity->shared_from_this() : Entity::none();
}

void Component::start() {
  if (_started || _disposed || !isAttached()) return;
  // `onStart` may dispose this component, and the entity may hold the last other reference.
  const auto keep = shared_from_this();
  _started = true;
  try {
    onStart();
  } catch (const DataError& error) {
    reportProblem(error.what());
  }
}

void Component::dispose() {
  // The flag is set before any hook runs, so a nested `dispose` returns at once.
  if (std::exchange(_disposed, true)) return;
  const auto keep = shared_from_this();
  if (_started) onStop();
  if (isAttached()) {
    onRemoved();
    // Checked again because `onRemoved` may itself have led to the detachment.
    if (isAttached()) std::erase(std::exchange(_entity, nullptr)->_components.edit(), keep);
  }
  _handlers.clear();
  for (const auto& thing : std::exchange(_owned, {})) thing->dispose();
}

void Component::own(std::shared_ptr<Disposable> thing) {
  if (_disposed) return thing->dispose();
  // Dropping what has ended, whenever the list would grow, keeps a long-lived owner small.
  if (_owned.size() == _owned.capacity()) {
    std::erase_if(_owned, [](const auto& owned) { return owned->isDisposed(); });
  }
  _owned.push_back(std::move(thing));
}

void Component::handle(std::string name, std::function<void(const MessageArgument&)> handler) {
  if (!_disposed) _handlers.push_back({std::move(name), std::move(handler)});
}

bool Component::onMessage(std::string_view name, const MessageArgument& argument) {
  bool handled = false;
  // Iterates over a copy, since a handler may add handlers or dispose the component, which clears
  // the list.
  for (const Handler& handler : std::vector(_handlers)) {
    if (handler.name != name || _disposed) continue;
    handler.run(argument);
    handled = true;
  }
  return handled;
}

}  // namespace engine
