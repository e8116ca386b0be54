/*
 * Maps class paths to their descriptions and builds objects from text. `build` creates an instance
 * with its members' own initial values, then lets each named property read its text into it, so
 * whatever is not set or cannot be read keeps its default.
 */
#include "engine/scene/ClassRegistry.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Problem.h"

namespace engine {

const PropertyInfo* ClassInfo::property(std::string_view name) const {
  const auto found = std::ranges::find(properties, name, &PropertyInfo::name);
  return found == properties.end() ? nullptr : &*found;
}

const ClassInfo* ClassRegistry::find(std::string_view path) const {
  const auto found = _classes.find(path);
  // The pointer stays valid while more classes are added, as map entries do not move.
  return found == _classes.end() ? nullptr : &found->second;
}

std::shared_ptr<Scriptable> ClassRegistry::build(const std::string& path,
                                                 const PropertyTexts& properties,
                                                 const SceneInfo& scene,
                                                 const std::string& origin) const {
  const ClassInfo* type = find(path);
  // A class that cannot be default-constructed has no `create`, and is reported like an unknown
  // one.
  if (type == nullptr || type->create == nullptr) {
    reportProblem(origin + ": there is no class " + inQuotes(path));
    return nullptr;
  }
  auto instance = type->create();
  for (const auto& [name, text] : properties) {
    if (const PropertyInfo* property = type->property(name)) {
      property->assign(*instance, text, scene);
    } else {
      reportProblem(origin + ": " + path + " has no property " + inQuotes(name));
    }
  }
  return instance;
}

void ClassRegistry::insert(ClassInfo info) {
  assert(!_classes.contains(info.path) && "two classes share a path");
  // The key needs its own copy, because `info` takes its path along when it is moved.
  std::string path = info.path;
  _classes.emplace(std::move(path), std::move(info));
}

}  // namespace engine
