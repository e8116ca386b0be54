// The classes that scene files can name. Each declares its path and its editor properties once,
// and loading, the content check and the class reference all read that one table:
//
//   void Delay::describe(engine::Class<Delay>& type) {
//     type.path("ez.Delay", "Waits.").extends<engine::Action>();
//     type.property("duration", &Delay::duration, "Seconds to wait.");
//   }
//
// A property's initial value is the member's own. Each layer has one function that adds its
// classes.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AnimatedValue.h"
#include "engine/core/Problem.h"
#include "engine/scene/TextRules.h"

namespace engine {

/// The base of everything that a scene file can name: scene objects and actions.
class Scriptable {
 public:
  virtual ~Scriptable() = default;
};

/// What a text, or each text of a list, is the name of, for the content check to look for.
/// A `State` is one of the states of the object that the action runs on.
enum class Names { Nothing, Object, Layer, Group, Message, Scene, Sound, Particles, State };

struct PropertyInfo {
  std::string name;
  std::string summary;
  std::string declaredBy;  ///< A class path.
  std::string typeName;
  Names names = Names::Nothing;
  bool (*fits)(std::string_view text, const SceneInfo& scene) = nullptr;
  std::function<void(Scriptable&, std::string_view text, const SceneInfo& scene)> assign;
  std::function<std::string(const Scriptable&)> text;
};

struct ClassInfo {
  std::string path;
  std::string summary;
  std::string basePath;
  bool isHidden = false;                 ///< A base class, which scenes do not name.
  std::vector<PropertyInfo> properties;  ///< The inherited ones first.
  std::shared_ptr<Scriptable> (*create)() = nullptr;

  const PropertyInfo* property(std::string_view name) const;
};

/// What a class's static `describe` fills in.
template <typename T>
class Class {
 public:
  static ClassInfo info() {
    Class type;
    if constexpr (std::is_default_constructible_v<T>) {
      type._info.create = [] { return std::shared_ptr<Scriptable>(std::make_shared<T>()); };
    }
    T::describe(type);
    return std::move(type._info);
  }

  Class& path(std::string path, std::string summary) {
    _info.path = std::move(path);
    _info.summary = std::move(summary);
    return *this;
  }

  /// Takes over the base's properties; comes before the class's own.
  template <typename Base>
  Class& extends() {
    static_assert(std::is_base_of_v<Base, T>);
    ClassInfo base = Class<Base>::info();
    _info.basePath = std::move(base.path);
    _info.properties = std::move(base.properties);
    return *this;
  }

  Class& hidden() {
    _info.isHidden = true;
    return *this;
  }

  template <typename Member, typename Owner>
  Class& property(std::string name, Member Owner::*member, std::string summary,
                  Names names = Names::Nothing) {
    static_assert(std::is_base_of_v<Owner, T>);
    constexpr bool animated = std::is_same_v<Member, AnimatedValue>;
    using Rule = TextRule<std::conditional_t<animated, double, Member>>;

    PropertyInfo& added = declare(std::move(name), std::move(summary));
    added.typeName = Rule::typeName();
    added.names = names;
    added.fits = Rule::fits;
    added.assign = [member](Scriptable& self, std::string_view text, const SceneInfo& scene) {
      auto value = Rule::read(text, scene);
      if (!value) return;
      if constexpr (animated) {
        (static_cast<Owner&>(self).*member).set(*value);
      } else {
        static_cast<Owner&>(self).*member = std::move(*value);
      }
    };
    added.text = [member](const Scriptable& self) {
      if constexpr (animated) {
        return Rule::write((static_cast<const Owner&>(self).*member).get());
      } else {
        return Rule::write(static_cast<const Owner&>(self).*member);
      }
    };
    return *this;
  }

  /// A property that holds the name of a message, which the class sends at the moment `when`.
  template <typename Owner>
  Class& message(std::string name, std::string Owner::*member, std::string when) {
    return property(std::move(name), member, std::move(when), Names::Message);
  }

  /// A property that a scene file may set, to no effect.
  Class& ignored(std::string name) {
    PropertyInfo& added = declare(std::move(name), "Has no effect.");
    added.typeName = "any";
    added.fits = TextRule<std::string>::fits;
    added.assign = [](Scriptable&, std::string_view, const SceneInfo&) {};
    added.text = [](const Scriptable&) { return std::string(); };
    return *this;
  }

 private:
  PropertyInfo& declare(std::string name, std::string summary) {
    _info.properties.push_back({std::move(name), std::move(summary), _info.path});
    return _info.properties.back();
  }

  ClassInfo _info;
};

class ClassRegistry {
 public:
  template <typename... Types>
  void add() {
    (insert(Class<Types>::info()), ...);
  }

  const ClassInfo* find(std::string_view path) const;
  const std::map<std::string, ClassInfo, std::less<>>& all() const { return _classes; }

  /// A new instance with its editor properties set. An unknown class is reported, from `origin`,
  /// and gives null; an unknown property is reported and skipped.
  std::shared_ptr<Scriptable> build(const std::string& path, const PropertyTexts& properties,
                                    const SceneInfo& scene, const std::string& origin) const;

  /// The same, where only a `T` will do.
  template <typename T>
  std::shared_ptr<T> buildAs(const std::string& path, const PropertyTexts& properties,
                             const SceneInfo& scene, const std::string& origin) const {
    const auto built = build(path, properties, scene, origin);
    auto wanted = std::dynamic_pointer_cast<T>(built);
    if (built && !wanted) reportProblem(origin + ": " + path + " cannot stand here");
    return wanted;
  }

 private:
  void insert(ClassInfo info);

  std::map<std::string, ClassInfo, std::less<>> _classes;
};

}  // namespace engine
