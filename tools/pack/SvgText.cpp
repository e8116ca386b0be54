/*
 * Both functions eat their text from the front and append each piece to the result, so whatever is
 * not a name comes through unchanged.
 */
#include "pack/SvgText.h"

#include <algorithm>
#include <cctype>

namespace pack {
namespace {

// Removes the first `count` characters of `text`, or all there are, and returns them.
std::string take(std::string_view& text, std::size_t count) {
  // A failed find gives npos, which substr cuts down to the rest of the text, so callers need no
  // check.
  std::string taken(text.substr(0, count));
  text.remove_prefix(taken.size());
  return taken;
}

bool isNameLetter(unsigned char letter) {
  return std::isalnum(letter) != 0 || letter == '-' || letter == '_';
}

}  // namespace

std::string renameUrls(std::string_view text, const Rename& rename) {
  constexpr std::string_view kOpening = "url(";
  std::string result = take(text, text.find(kOpening));
  while (!text.empty()) {
    // The text starts with "url(" on each pass. For url('#a') this takes "url('", then "#" goes
    // over and "a" is renamed; a target without "#" stays.
    result += take(text, text.find_first_not_of(" '\"", kOpening.size()));
    if (text.starts_with('#')) {
      result += take(text, 1);
      result += rename(take(text, text.find_first_of(" '\")")));
    }
    result += take(text, text.find(kOpening));
  }
  return result;
}

std::string renameClasses(std::string_view css, const Rename& rename) {
  std::string result;
  while (!css.empty()) {
    if (css.starts_with("/*")) {
      result += take(css, css.find("*/"));
    } else if (css.starts_with('{')) {
      // Skips the declarations, where the dot of a value such as .5 would look like a class.
      result += take(css, css.find('}'));
    } else if (css.starts_with('.')) {
      result += take(css, 1);
      result += rename(take(css, std::ranges::find_if_not(css, isNameLetter) - css.begin()));
    } else {
      result += take(css, 1);
    }
  }
  return result;
}

}  // namespace pack
