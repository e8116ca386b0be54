/*
 * Builds one Markdown page from the class registry. Each class is described on its own, the texts
 * are gathered by package, and the introduction and the packages are then joined. Initial values
 * and the kind of a class are read from a live instance, so making the page runs the classes'
 * create functions.
 */
#include "check/ClassReference.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>

#include <fmt/core.h>

#include "engine/scene/Action.h"

namespace check {
namespace {

using namespace engine;

constexpr std::string_view introduction = R"(# Classes

Everything that a [scene file](scenes.md) can name. A class also has the properties of its base.

This page is made from each class's `describe`. To change it, change that, and build the target
`class-reference`.
)";

/// In the order of `Names`.
constexpr std::array<std::string_view, 9> namedThings = {
    "", "object", "layer", "group", "message", "scene", "sound", "particle file", "state"};

// "a.b.C" gives "a.b". A path without a dot is its own package, as substr then takes it whole.
std::string packageOf(const std::string& path) {
  return path.substr(0, path.rfind('.'));
}

// The anchor has to match the one made from the class's heading: "a.b.Door" becomes "abdoor". A
// class outside the registry has no heading here, so it gets no link.
std::string linkTo(const ClassRegistry& classes, const std::string& path) {
  if (classes.find(path) == nullptr) return fmt::format("`{}`", path);
  std::string anchor;
  for (const unsigned char letter : path) {
    if (letter != '.') anchor += static_cast<char>(std::tolower(letter));
  }
  return fmt::format("[`{}`](#{})", path, anchor);
}

// The narrower test comes first, so an instance that passes both is listed as taking sub-actions.
std::string_view kindOf(const ClassInfo& type, const Scriptable* fresh) {
  if (type.isHidden || fresh == nullptr) return "A base, which scenes do not name";
  if (dynamic_cast<const ActionGroup*>(fresh) != nullptr) return "An action with sub-actions";
  return dynamic_cast<const Action*>(fresh) != nullptr ? "An action" : "An object";
}

std::string typeOf(const PropertyInfo& property) {
  // The table is indexed by the enum's value; at throws if Names outgrows it.
  const std::string_view thing = namedThings.at(ordinal(property.names));
  if (thing.empty()) return property.typeName;
  return fmt::format("{}{} name", property.typeName.starts_with("list of ") ? "list of " : "",
                     thing);
}

/// A base that cannot be made shows its initial values in a class that is derived from it.
std::shared_ptr<Scriptable> instanceWith(const ClassRegistry& classes, const ClassInfo& type) {
  if (type.create != nullptr) return type.create();
  // Goes down through bases that cannot be made either, until some descendant can.
  for (const auto& entry : classes.all()) {
    if (entry.second.basePath != type.path) continue;
    if (auto instance = instanceWith(classes, entry.second)) return instance;
  }
  return nullptr;
}

std::string describe(const ClassRegistry& classes, const ClassInfo& type) {
  const auto fresh = instanceWith(classes, type);
  std::string text =
      fmt::format("\n### {}\n\n{}\n{}", type.path, type.summary, kindOf(type, fresh.get()));
  if (!type.basePath.empty()) text += "; extends " + linkTo(classes, type.basePath);
  text += ".\n";

  std::string rows;
  for (const PropertyInfo& property : type.properties) {
    // An inherited property is left to the section of the class that declares it. If that class is
    // not registered, there is no such section, and the property is listed here.
    const bool isListedAbove =
        property.declaredBy != type.path && classes.find(property.declaredBy) != nullptr;
    if (isListedAbove) continue;
    const std::string initial = fresh ? property.text(*fresh) : "";
    rows += fmt::format("| `{}` | {} | {} | {} |\n", property.name, typeOf(property),
                        initial.empty() ? "" : "`" + initial + "`", property.summary);
  }
  if (rows.empty()) return text;
  return text + "\n| property | type | initial | meaning |\n|---|---|---|---|\n" + rows;
}

}  // namespace

std::string classReference(const ClassRegistry& classes) {
  std::map<std::string, std::string> packages;
  // Gathering first gives a package one heading even when its classes are not neighbours in the
  // registry; the map then sorts the packages by name.
  for (const auto& [path, type] : classes.all()) {
    packages[packageOf(path)] += describe(classes, type);
  }

  std::string page(introduction);
  for (const auto& [package, text] : packages) page += fmt::format("\n## {}\n{}", package, text);
  return page;
}

}  // namespace check
