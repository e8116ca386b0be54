// One element of a scene file while it is read. The reader takes the attributes that it knows, by
// type, and what is left over are the element's editor properties. Every complaint is a
// `DataError` that begins with the element's file and line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Text.h"
#include "engine/scene/SceneInfo.h"

namespace engine {

class SceneElement {
 public:
  /// The document's root element.
  static SceneElement parse(std::string_view xml, const std::string& fileName);

  std::string tag;
  std::string origin;
  std::string content;
  std::vector<SceneElement> children;

  /// Each removes the attribute and, if there was one, sets `value` and gives true.
  bool take(std::string_view name, std::string& value);
  bool take(std::string_view name, double& value);
  bool take(std::string_view name, bool& value);
  bool take(std::string_view name, Color& value);
  bool take(std::string_view name, std::vector<Point>& value);

  template <NamedEnum E>
  bool take(std::string_view name, E& value) {
    std::string text;
    if (!take(name, text)) return false;
    const auto named = fromName<E>(text);
    if (!named) refuse(std::string(name) + " cannot be " + inQuotes(text));
    value = *named;
    return true;
  }

  template <typename T>
  bool take(std::string_view name, std::optional<T>& value) {
    T given{};
    if (!take(name, given)) return false;
    value = given;
    return true;
  }

  std::string require(std::string_view name);
  PropertyTexts takeRest();
  /// Refuses any attribute that has not been taken.
  void finish() const;
  [[noreturn]] void refuse(const std::string& complaint) const;

 private:
  friend class SceneElementBuilder;
  PropertyTexts _attributes;
};

}  // namespace engine
