// Finds the components that play a part for a whole scene or for the whole application.
#pragma once

#include <memory>

#include "engine/System.h"

namespace ez {

/// The nearest `T` on `from` or above it, or null. A covered scene is off the tree, yet a sequence
/// that it had begun runs on; so that what it does is not lost, the root still counts as above it.
template <typename T>
std::shared_ptr<T> nearest(const engine::EntityPtr& from) {
  if (from->isDisposed()) return nullptr;
  const auto found = from->findUp<T>();
  return found ? found : engine::System::current().root()->get<T>();
}

/// The entity of the nearest `T`; a disposed one where there is none.
template <typename T>
engine::EntityPtr holderOf(const engine::EntityPtr& from) {
  const auto found = nearest<T>(from);
  return found ? found->entity() : engine::Entity::none();
}

}  // namespace ez
