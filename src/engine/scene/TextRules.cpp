/*
 * Converts the texts of a scene file to values and back. Points, rectangles and dates are split
 * into a fixed number of pieces by one helper, and one bad piece rejects the whole text. Flags and
 * numbers instead get a value from every text, so their fits functions make the stricter check.
 */
#include "engine/scene/TextRules.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <fmt/core.h>

namespace engine {
namespace {

/// Exactly `count` numbers with `separator` between them, or none.
template <std::size_t count>
std::optional<std::array<double, count>> numbers(std::string_view text, char separator = ',') {
  std::array<double, count> values{};
  for (std::size_t i = 0; i < count; ++i) {
    // For two numbers, "3,4" is cut at index 1 and the last piece takes the rest. With "3,4,5"
    // that last piece is "4,5", which is no single number.
    const auto end = i + 1 < count ? text.find(separator) : text.size();
    const auto value = exactNumber(text.substr(0, end));
    // Without a separator the whole text is parsed as one piece, so "3" alone is stopped only by
    // the check on end.
    if (!value || end == std::string_view::npos) return std::nullopt;
    values.at(i) = *value;
    // After the last piece end + 1 lies past the end, which remove_prefix does not allow.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return values;
}

int toInt(double number) {
  // Casting a double beyond the range of int is undefined, hence the clamp before it.
  return static_cast<int>(std::clamp<double>(number, INT_MIN, INT_MAX));
}

}  // namespace

std::optional<bool> TextRule<bool>::read(std::string_view text, const SceneInfo&) {
  return isTruthy(text);
}
bool TextRule<bool>::fits(std::string_view text, const SceneInfo&) {
  return text == "true" || text == "false";
}

std::optional<double> TextRule<double>::read(std::string_view text, const SceneInfo&) {
  return leadingNumber(text).value_or(0);
}
bool TextRule<double>::fits(std::string_view text, const SceneInfo&) {
  return exactNumber(text).has_value();
}

std::optional<int> TextRule<int>::read(std::string_view text, const SceneInfo&) {
  // Cutting at the point or the exponent makes "2.9" give 2 and "1e3" give 1.
  return toInt(leadingNumber(text.substr(0, text.find_first_of(".eE"))).value_or(0));
}
bool TextRule<int>::fits(std::string_view text, const SceneInfo& scene) {
  // "2.5" does not fit, as it differs from the 2 that read gives. A text that is no exact number
  // equals no value of read, which gives one for every text.
  return exactNumber(text) == read(text, scene);
}

std::optional<Point> TextRule<Point>::read(std::string_view text, const SceneInfo&) {
  const auto values = numbers<2>(text);
  if (!values) return std::nullopt;
  return Point{(*values)[0], (*values)[1]};
}
std::string TextRule<Point>::write(Point point) {
  return fmt::format("{}, {}", point.x, point.y);
}

std::optional<Rect> TextRule<Rect>::read(std::string_view text, const SceneInfo&) {
  const auto values = numbers<4>(text);
  if (!values) return std::nullopt;
  const auto [x, y, width, height] = *values;
  return Rect{x, y, width, height};
}
std::string TextRule<Rect>::write(const Rect& rect) {
  return fmt::format("{}, {}, {}, {}", rect.x, rect.y, rect.width, rect.height);
}

std::optional<Date> TextRule<Date>::read(std::string_view text, const SceneInfo&) {
  const auto values = numbers<3>(text, '-');
  if (!values) return std::nullopt;
  const auto [year, month, day] = *values;
  const Date date = std::chrono::year(toInt(year)) / toInt(month) / toInt(day);
  // "2023-02-30" splits into three numbers, but is no day of the calendar and gives none.
  return date.ok() ? std::optional(date) : std::nullopt;
}
std::string TextRule<Date>::write(Date date) {
  return fmt::format("{}-{:02}-{:02}", int{date.year()}, unsigned{date.month()},
                     unsigned{date.day()});
}

}  // namespace engine
