/*
 * Walks one parsed scene and gathers a line for each thing in it that does not hold. Objects and
 * actions are first matched to a registered class, then their property texts to that class's
 * properties, and at last the names in those texts to objects, groups, assets and so on. Assets
 * are looked up in the given packs, and movies are followed into their symbols to find the sounds
 * they play. A fault does not end the walk, so one run reports as much as it can.
 */
#include "check/SceneCheck.h"

#include <algorithm>
#include <set>

#include <fmt/core.h>

#include "engine/scene/Action.h"
#include "engine/scene/SceneObject.h"
#include "ez/EzScene.h"

namespace check {
namespace {

using namespace engine;

/// Stands among sounds for playing nothing.
constexpr std::string_view silence = "**SILENCE**";

// The registry holds no C++ type, so an instance is made just to be asked. A class that cannot be
// made is of no kind.
template <typename Kind>
bool isA(const ClassInfo& type) {
  return type.create != nullptr && std::dynamic_pointer_cast<Kind>(type.create()) != nullptr;
}

template <typename Named>
bool hasNamed(const std::vector<Named>& all, std::string_view name) {
  return std::ranges::any_of(all, [&](const Named& one) { return one.name == name; });
}

// Serves for one run: run moves the faults out at the end. The scene, the classes and the packs
// are held by reference and must outlive it.
class SceneChecker {
 public:
  SceneChecker(const SceneInfo& scene, const ClassRegistry& classes, Packs& packs)
      : _scene(scene), _classes(classes), _packs(packs) {}

  std::vector<std::string> run() {
    checkSceneProperties();
    for (const auto& layer : _scene.layers) {
      for (const auto& tile : layer->tiles.images) checkPicture(layer->origin, tile.second);
    }
    for (const auto& object : _scene.objects) checkObject(*object);
    checkGroups();
    return std::move(_faults);
  }

 private:
  // The format string is checked against its arguments at compile time. The origin goes in front,
  // outside the format, so braces in a path do no harm.
  template <typename... Args>
  void fault(const std::string& origin, fmt::format_string<Args...> text, Args&&... args) {
    _faults.push_back(origin + ": " + fmt::format(text, std::forward<Args>(args)...));
  }

  // A scene property is either a message, whose text must name a group of the script, or a number.
  void checkSceneProperties() {
    const auto& messages = ez::EzScene::messageProperties;
    for (const auto& [name, text] : _scene.properties) {
      if (std::ranges::count(messages, name, &ez::EzScene::MessageProperty::name) > 0) {
        checkName(_scene.origin, Names::Message, text, nullptr);
      } else if (!exactNumber(text)) {
        fault(_scene.origin, R"("{}" is no message of a scene, and "{}" is no number)", name, text);
      }
    }
  }

  void checkObject(const ObjectInfo& object) {
    checkLook(object.origin, object.look);
    for (const StateInfo& state : object.states) checkLook(state.origin, state.look);
    // Without a class there is nothing to match the properties against, so the check ends with the
    // looks.
    if (object.classPath.empty()) return;
    if (const auto* type = findClass<SceneObject>(object.origin, object.classPath, "an object")) {
      checkProperties(object.origin, *type, object.properties, &object);
    }
  }

  void checkGroups() {
    std::set<std::string_view> seen;
    for (const GroupInfo& group : _scene.groups) {
      // The first group of a name is accepted and each later one reported, but the actions of both
      // are still checked.
      if (!seen.insert(group.name).second) {
        fault(group.origin, R"(there is a group "{}" already)", group.name);
      }
      for (const ActionInfo& action : group.actions) checkAction(action, nullptr);
    }
  }

  /// `input` is the object that the action runs on, where an enclosing `target` tells.
  void checkAction(const ActionInfo& action, const ObjectInfo* input) {
    if (const auto target = action.properties.find("target"); target != action.properties.end()) {
      // From here on, the action and its sub-actions are judged by the new target. If the scene
      // has no such object, input becomes null, and state names go unchecked rather than being
      // held against the wrong object.
      input = _scene.object(target->second).get();
    }
    if (const auto* type = findClass<Action>(action.origin, action.classPath, "an action")) {
      checkProperties(action.origin, *type, action.properties, input);
      if (!action.subActions.empty() && !isA<ActionGroup>(*type)) {
        fault(action.origin, "{} takes no sub-actions", type->path);
      }
    }
    // Sub-actions are checked even when the class of their parent is unknown, so one misspelt
    // class does not hide the faults below it.
    for (const ActionInfo& subAction : action.subActions) checkAction(subAction, input);
  }

  // Returns the class only if a scene may use it in this place. Otherwise it reports the first
  // reason that applies and returns null, so callers need no message of their own.
  template <typename Kind>
  const ClassInfo* findClass(const std::string& origin, const std::string& path,
                             std::string_view kindName) {
    const ClassInfo* type = _classes.find(path);
    if (type == nullptr) {
      fault(origin, R"(there is no class "{}")", path);
    } else if (type->isHidden) {
      fault(origin, "{} is only a base of other classes", path);
    } else if (!isA<Kind>(*type)) {
      fault(origin, "{} is not {}", path, kindName);
    } else {
      return type;
    }
    return nullptr;
  }

  // Each text stops at its first failure: the property must exist, then the text must fit its
  // type, and only then are names looked up. So checkName never sees a text that does not fit.
  void checkProperties(const std::string& origin, const ClassInfo& type, const PropertyTexts& texts,
                       const ObjectInfo* input) {
    for (const auto& [name, text] : texts) {
      const PropertyInfo* property = type.property(name);
      if (property == nullptr) {
        fault(origin, R"({} has no property "{}")", type.path, name);
      } else if (!property->fits(text, _scene)) {
        fault(origin, R"("{}" does not fit {} of {}: {})", text, name, type.path,
              property->typeName);
      } else if (property->typeName.starts_with("list of ")) {
        // Items are looked up one by one, so a list with two unknown names gives two faults.
        for (const auto& item : splitList(text)) checkName(origin, property->names, item, input);
      } else {
        checkName(origin, property->names, text, input);
      }
    }
  }

  // What counts as existing depends on the kind. A message must have a group of that name, just as
  // a group reference must. A state can be checked only where the object is known; with a null
  // input it passes.
  void checkName(const std::string& origin, Names kind, const std::string& name,
                 const ObjectInfo* input) {
    switch (kind) {
      case Names::Nothing:
        break;
      case Names::Object:
        if (!_scene.object(name)) fault(origin, R"(the scene has no object "{}")", name);
        break;
      case Names::Layer:
        if (!_scene.layer(name)) fault(origin, R"(the scene has no layer "{}")", name);
        break;
      case Names::Group:
      case Names::Message:
        if (!hasNamed(_scene.groups, name)) fault(origin, R"(the script has no group "{}")", name);
        break;
      case Names::Scene:
        if (!_packs.leadsTo(name)) fault(origin, R"(there is no scene "{}")", name);
        break;
      case Names::Sound:
        if (name != silence) checkAsset(origin, AssetKind::Sound, "sound", name);
        break;
      case Names::Particles:
        // The scene leaves out the extension: "smoke" is looked up as "smoke.pex" among the data
        // files.
        checkAsset(origin, AssetKind::Data, "particle file", name + ".pex");
        break;
      case Names::State:
        if (input != nullptr && !hasNamed(input->states, name)) {
          fault(origin, R"("{}" has no state "{}")", input->name, name);
        }
        break;
    }
  }

  // An empty field means that the look does not use that kind of asset. The movie comes last
  // because its checks build on each other: the library must exist before its symbol can be
  // sought, and the symbol before its sounds.
  void checkLook(const std::string& origin, const Look& look) {
    if (!look.image.empty()) checkPicture(origin, look.image);
    if (!look.pattern.empty()) checkPicture(origin, look.pattern);
    if (!look.font.empty()) checkAsset(origin, AssetKind::Font, "font", look.font);
    if (look.movie.empty()) return;

    if (const auto library = _packs.movies(look.movie); !library) {
      missing(origin, "movie library", look.movie);
    } else if (const auto symbol = library->symbol(look.symbol); !symbol) {
      fault(origin, R"({} has no symbol "{}")", look.movie, look.symbol);
    } else {
      checkSoundsOf(origin, *symbol);
    }
  }

  // Follows the symbols placed on the layers' keys, down to the innermost. A symbol is visited
  // once per scene, which also ends the recursion if symbols contain each other. A missing sound
  // is therefore reported at the first place that leads to it, not at each use.
  void checkSoundsOf(const std::string& origin, const MovieSymbol& symbol) {
    if (!_heardSymbols.insert(&symbol).second) return;
    for (const MovieCue& cue : symbol.cues) {
      for (const auto& sound : cue.sounds) checkAsset(origin, AssetKind::Sound, "sound", sound);
    }
    for (const MovieLayer& layer : symbol.layers) {
      for (const MovieKey& key : layer.keys) {
        if (key.symbol != nullptr) checkSoundsOf(origin, *key.symbol);
      }
    }
  }

  void checkPicture(const std::string& origin, const std::string& name) {
    checkAsset(origin, AssetKind::Picture, "picture", name);
  }

  void checkAsset(const std::string& origin, AssetKind kind, std::string_view kindName,
                  const std::string& name) {
    if (!_packs.holds(kind, name)) missing(origin, kindName, name);
  }

  // With packs "bootstrap" and "common", the text ends in: there is no sound "horn" in bootstrap,
  // common.
  void missing(const std::string& origin, std::string_view kindName, const std::string& name) {
    fault(origin, R"(there is no {} "{}" in {})", kindName, name, _packs.list());
  }

  const SceneInfo& _scene;
  const ClassRegistry& _classes;
  Packs& _packs;
  std::set<const MovieSymbol*> _heardSymbols;
  std::vector<std::string> _faults;
};

}  // namespace

std::vector<std::string> checkScene(const SceneInfo& scene, const ClassRegistry& classes,
                                    Packs& packs) {
  return SceneChecker(scene, classes, packs).run();
}

}  // namespace check
