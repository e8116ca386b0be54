// Reading numbers, flags and lists out of text. None of it depends on the locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::string_view trimmed(std::string_view text);

/// The items of a comma-separated list, each trimmed. An empty text has none.
std::vector<std::string> splitList(std::string_view text);

/// The decimal number that the text begins with, after any white space: "12px" gives 12, "0x10"
/// gives 0 and "abc" none.
std::optional<double> leadingNumber(std::string_view text);

/// The number, if the text is one decimal number and white space around it.
std::optional<double> exactNumber(std::string_view text);

/// False for exactly "", "0" and "false".
bool isTruthy(std::string_view text);

/// The shortest text that reads back as the number: "3", "0.5".
std::string numberText(double number);

/// The text between double quotes, as error messages show a name.
std::string inQuotes(std::string_view text);

}  // namespace engine
