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

using Date = std::chrono::year_month_day;

template <typename T>
struct TextRule;

/// The base of the rules for which every text that can be read fits.
template <typename T>
struct StrictTextRule {
  static bool fits(std::string_view text, const SceneInfo& scene) {
    return TextRule<T>::read(text, scene).has_value();
  }
};

template <>
struct TextRule<std::string> : StrictTextRule<std::string> {
  static std::string typeName() { return "text"; }
  static std::optional<std::string> read(std::string_view text, const SceneInfo&) {
    return std::string(text);
  }
  static std::string write(const std::string& text) { return text; }
};

template <>
struct TextRule<bool> {
  static std::string typeName() { return "flag"; }
  static std::optional<bool> read(std::string_view text, const SceneInfo&);
  static bool fits(std::string_view text, const SceneInfo&);
  static std::string write(bool flag) { return flag ? "true" : "false"; }
};

/// The number that the text begins with, or 0.
template <>
struct TextRule<double> {
  static std::string typeName() { return "number"; }
  static std::optional<double> read(std::string_view text, const SceneInfo&);
  static bool fits(std::string_view text, const SceneInfo&);
  static std::string write(double number) { return numberText(number); }
};

/// The whole number that the text begins with, or 0.
template <>
struct TextRule<int> {
  static std::string typeName() { return "whole number"; }
  static std::optional<int> read(std::string_view text, const SceneInfo&);
  static bool fits(std::string_view text, const SceneInfo& scene);
  static std::string write(int number) { return std::to_string(number); }
};

template <>
struct TextRule<Point> : StrictTextRule<Point> {
  static std::string typeName() { return "point (x, y)"; }
  static std::optional<Point> read(std::string_view text, const SceneInfo&);
  static std::string write(Point point);
};

template <>
struct TextRule<Rect> : StrictTextRule<Rect> {
  static std::string typeName() { return "rectangle (x, y, width, height)"; }
  static std::optional<Rect> read(std::string_view text, const SceneInfo&);
  static std::string write(const Rect& rect);
};

template <>
struct TextRule<Date> : StrictTextRule<Date> {
  static std::string typeName() { return "date (year-month-day)"; }
  static std::optional<Date> read(std::string_view text, const SceneInfo&);
  static std::string write(Date date);
};

/// The name of an object or a layer of the scene gives its description.
template <typename Info>
struct TextRule<std::shared_ptr<const Info>> : StrictTextRule<std::shared_ptr<const Info>> {
  using Pointer = std::shared_ptr<const Info>;
  static constexpr bool isLayer = std::is_same_v<Info, LayerInfo>;

  static std::string typeName() { return isLayer ? "layer of the scene" : "object of the scene"; }
  static std::optional<Pointer> read(std::string_view text, const SceneInfo& scene) {
    Pointer found;
    if constexpr (isLayer) {
      found = scene.layer(text);
    } else {
      found = scene.object(text);
    }
    return found ? std::optional(found) : std::nullopt;
  }
  static std::string write(const Pointer& info) { return info ? info->name : ""; }
};

template <NamedEnum E>
struct TextRule<E> : StrictTextRule<E> {
  static std::string typeName() {
    std::string all;
    for (const auto name : namesOf(E{})) all.append(all.empty() ? "one of " : ", ").append(name);
    return all;
  }
  static std::optional<E> read(std::string_view text, const SceneInfo&) {
    return fromName<E>(text);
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
