/*
 * Finds a scene's objects and layers by name, walking the list in order.
 */
#include "engine/scene/SceneInfo.h"

#include <algorithm>

namespace engine {
namespace {

template <typename Pointer>
Pointer firstNamed(const std::vector<Pointer>& all, std::string_view name) {
  const auto found = std::ranges::find_if(all, [&](const auto& one) { return one->name == name; });
  // An empty name gives null even where an unnamed entry exists, as that entry would otherwise
  // match.
  return found == all.end() || name.empty() ? nullptr : *found;
}

}  // namespace

ObjectInfoPtr SceneInfo::object(std::string_view name) const {
  return firstNamed(objects, name);
}
LayerInfoPtr SceneInfo::layer(std::string_view name) const {
  return firstNamed(layers, name);
}

}  // namespace engine
