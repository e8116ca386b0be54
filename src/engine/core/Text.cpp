/*
 * Parses a number by cutting it off the front of a view, so that its callers differ only in what
 * they make of the rest: one ignores it, the other demands that nothing is left. Trimmed text is a
 * view into the caller's text, so it lives no longer than that.
 */
#include "engine/core/Text.h"

#include <charconv>
#include <cmath>

#include <fmt/core.h>

namespace engine {
namespace {

/// Reads a decimal number off the front of the text.
std::optional<double> takeNumber(std::string_view& text) {
  const double sign = text.starts_with('-') ? -1 : 1;
  // from_chars takes no plus sign, so the sign is cut off here and multiplied back in at the end.
  if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
  // This keeps out a second sign, "inf" and "nan", all of which from_chars would take.
  if (text.find_first_of("0123456789.") != 0) return std::nullopt;

  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc::invalid_argument) return std::nullopt;

  const std::string_view digits(text.data(), end);
  text.remove_prefix(digits.size());
  // Out of range leaves the value at 0, which suits a number too small: "1e-999" gives 0, while
  // "1e999" gives infinity.
  const bool tooLarge =
      error == std::errc::result_out_of_range && digits.find('-') == std::string_view::npos;
  return sign * (tooLarge ? HUGE_VAL : value);
}

}  // namespace

std::string_view trimmed(std::string_view text) {
  constexpr std::string_view space = " \t\n\r\f\v";
  const auto first = text.find_first_not_of(space);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(space) + 1 - first);
}

std::vector<std::string> splitList(std::string_view text) {
  std::vector<std::string> items;
  if (trimmed(text).empty()) return items;
  while (true) {
    const auto comma = text.find(',');
    items.emplace_back(trimmed(text.substr(0, comma)));
    // This must come before the cut, since npos + 1 wraps to 0 and the loop would never end.
    // "a,,b" gives three items, the middle one empty.
    if (comma == std::string_view::npos) return items;
    text.remove_prefix(comma + 1);
  }
}

std::optional<double> leadingNumber(std::string_view text) {
  text = trimmed(text);
  return takeNumber(text);
}

std::optional<double> exactNumber(std::string_view text) {
  text = trimmed(text);
  const auto number = takeNumber(text);
  return text.empty() ? number : std::nullopt;
}

bool isTruthy(std::string_view text) {
  return !text.empty() && text != "0" && text != "false";
}

std::string numberText(double number) {
  return fmt::format("{}", number);
}

std::string inQuotes(std::string_view text) {
  return fmt::format("\"{}\"", text);
}

}  // namespace engine
