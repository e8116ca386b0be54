// Enumerations whose values have names, for scene files, property bags and saved records. An
// enumeration counts from 0 and lists its names once, in order, right beside itself:
//
//   enum class Fade { FadeIn, FadeOut };
//   constexpr auto namesOf(Fade) { return engine::names("FadeIn", "FadeOut"); }
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>

namespace engine {

template <typename... Texts>
constexpr auto names(Texts... texts) {
  return std::array<std::string_view, sizeof...(Texts)>{texts...};
}

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
  namesOf(value);
};

/// The value's position in its enumeration, to index a table with.
template <typename E>
constexpr std::size_t ordinal(E value) {
  return static_cast<std::size_t>(value);
}

template <NamedEnum E>
constexpr std::string_view nameOf(E value) {
  return namesOf(value).at(ordinal(value));
}

template <NamedEnum E>
constexpr std::optional<E> fromName(std::string_view name) {
  const auto all = namesOf(E{});
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i] == name) return static_cast<E>(i);
  }
  return std::nullopt;
}

}  // namespace engine
