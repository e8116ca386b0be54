// How a scene file's text becomes the value of an editor property: one rule for each type.
//
// `read` is forgiving: it gives none for a text that should leave the property as it is. `fits` is
// what the content check asks, and accepts only a text that means what it seems to. `write` is for
// the class reference.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Text.h"
#include "engine/scene/SceneInfo.h"

namespace engine {

template <typename T>
struct TextRule {
  static std::string typeName();
  static std::optional<T> read(std::string_view text, const SceneInfo& scene);
  static bool fits(std::string_view text, const SceneInfo& scene);
  static std::string write(const T& value);
};

// TextRules.cpp defines the rule for these.
extern template struct TextRule<std::string>;
extern template struct TextRule<bool>;
extern template struct TextRule<int>;
extern template struct TextRule<double>;
extern template struct TextRule<Point>;
extern template struct TextRule<Rect>;
extern template struct TextRule<std::chrono::sys_days>;
extern template struct TextRule<ObjectInfoPtr>;
extern template struct TextRule<LayerInfoPtr>;

template <NamedEnum E>
struct TextRule<E> {
  static std::string typeName() {
    std::string all;
    for (const auto name : namesOf(E{})) all.append(all.empty() ? "one of " : ", ").append(name);
    return all;
  }
  static std::optional<E> read(std::string_view text, const SceneInfo&) {
    return fromName<E>(text);
  }
  static bool fits(std::string_view text, const SceneInfo&) {
    return fromName<E>(text).has_value();
  }
  static std::string write(E value) { return std::string(nameOf(value)); }
};

template <typename T>
struct TextRule<std::optional<T>> : TextRule<T> {
  static std::string write(const std::optional<T>& value) {
    return value ? TextRule<T>::write(*value) : "";
  }
};

template <typename T>
struct TextRule<std::vector<T>> {
  static std::string typeName() { return "list of " + TextRule<T>::typeName(); }

  static std::optional<std::vector<T>> read(std::string_view text, const SceneInfo& scene) {
    std::vector<T> items;
    for (const auto& item : splitList(text)) {
      items.push_back(TextRule<T>::read(item, scene).value_or(T()));
    }
    return items;
  }

  static bool fits(std::string_view text, const SceneInfo& scene) {
    bool all = true;
    for (const auto& item : splitList(text)) all = all && TextRule<T>::fits(item, scene);
    return all;
  }

  static std::string write(const std::vector<T>& items) {
    std::string text;
    for (const T& item : items)
      text.append(text.empty() ? "" : ", ").append(TextRule<T>::write(item));
    return text;
  }
};

}  // namespace engine
