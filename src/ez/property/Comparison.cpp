/*
 * Compares property values in two steps: `compareValues` yields an ordering, and `holds` judges it
 * by the operator. Two texts are compared as texts; any other pair goes through `toNumber`, which
 * reads text strictly.
 */
#include "ez/property/Comparison.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/core/Text.h"

namespace ez {
namespace {

using namespace engine;

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

double hexadecimalNumber(std::string_view digits) {
  // `from_chars` alone would stop at the first bad character and read "1G" as 1, and it would take
  // "1p4" as 16. So only digits are let through.
  if (digits.empty() || digits.find_first_not_of("0123456789abcdefABCDEF") != digits.npos) {
    return notANumber;
  }
  double number = std::numeric_limits<double>::infinity();  // Stays if there are too many digits.
  std::from_chars(digits.data(), digits.data() + digits.size(), number, std::chars_format::hex);
  return number;
}

double strictNumber(std::string_view text) {
  text = trimmed(text);
  if (text.empty()) return 0;
  if (text.starts_with("0x")) return hexadecimalNumber(text.substr(2));
  return exactNumber(text).value_or(notANumber);
}

/// UTF-8 sorts as UTF-16 does, but for U+E000 to U+FFFF, which UTF-16 puts after the surrogates and
/// so after every other character. Only those begin with the bytes EE and EF.
int utf16Rank(char utf8) {
  // The cast keeps bytes from 0x80 up from turning negative where `char` is signed. U+FF01 begins
  // with EF and ranks 0x1EF, above the F0 that begins U+1F600, just as FF01 follows D83D in
  // UTF-16.
  const int byte = static_cast<unsigned char>(utf8);
  return byte == 0xEE || byte == 0xEF ? byte + 0x100 : byte;
}

}  // namespace

double toNumber(const BagValue& value) {
  if (const auto* number = std::get_if<double>(&value)) return *number;
  if (const auto* flag = std::get_if<bool>(&value)) return *flag ? 1 : 0;
  if (const auto* text = std::get_if<std::string>(&value)) return strictNumber(*text);
  return 0;
}

bool holds(IfOperator comparison, std::partial_ordering order) {
  switch (comparison) {
    case IfOperator::Equals:
      return std::is_eq(order);
    case IfOperator::NotEquals:
      return std::is_neq(order);
    case IfOperator::LessThan:
      return std::is_lt(order);
    case IfOperator::LessThanOrEquals:
      return std::is_lteq(order);
    case IfOperator::GreaterThan:
      return std::is_gt(order);
    case IfOperator::GreaterThanOrEquals:
      return std::is_gteq(order);
  }
  return false;
}

std::partial_ordering compareValues(const BagValue& left, const BagValue& right) {
  const auto* leftText = std::get_if<std::string>(&left);
  const auto* rightText = std::get_if<std::string>(&right);
  // One text is not enough for a comparison as text: "10" against the number 9 is greater, but
  // against the text "9" it is less, as "1" sorts before "9".
  if (leftText == nullptr || rightText == nullptr) return toNumber(left) <=> toNumber(right);

  return std::lexicographical_compare_three_way(
      leftText->begin(), leftText->end(), rightText->begin(), rightText->end(),
      [](char a, char b) { return utf16Rank(a) <=> utf16Rank(b); });
}

}  // namespace ez
