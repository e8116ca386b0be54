/*
 * Parses XML into a tree of elements whose attributes are used up as they are read. The builder
 * checks the depth and gives each element its origin, so that later complaints can name a place.
 * The typed `take` overloads all draw on the one for strings, which removes the attribute; what
 * remains is either collected by `takeRest` or refused by `finish`.
 */
#include "engine/scene/SceneElement.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "engine/core/Problem.h"

namespace engine {

/// Copies a parsed document into elements that know their lines.
class SceneElementBuilder {
 public:
  // Line ends are gathered once, so that each origin needs only a binary search.
  SceneElementBuilder(std::string_view xml, const std::string& fileName) : _fileName(fileName) {
    for (auto at = xml.find('\n'); at != std::string_view::npos; at = xml.find('\n', at + 1)) {
      _lineEnds.push_back(static_cast<std::ptrdiff_t>(at));
    }
  }

  std::string originOf(std::ptrdiff_t offset) const {
    const auto line = std::ranges::lower_bound(_lineEnds, offset) - _lineEnds.begin() + 1;
    return fmt::format("{}:{}", _fileName, line);
  }

  SceneElement build(pugi::xml_node node, int depth) const {
    SceneElement element;
    element.tag = node.name();
    // This is the first text among the children. The parser drops text that is only white space,
    // so the indentation before a child element does not count.
    element.content = node.text().get();
    for (const auto attribute : node.attributes()) {
      // A blank attribute is treated as not given: `take` leaves the default alone and `require`
      // refuses.
      const auto text = trimmed(attribute.value());
      if (!text.empty()) element._attributes.emplace(attribute.name(), text);
    }
    // The content build notes where each element stood before includes were expanded.
    if (!element.take("origin", element.origin)) element.origin = originOf(node.offset_debug());

    // The root has depth 0, so depth 64 still passes. Refusing before the children are built is
    // what bounds this recursion too.
    if (depth > maxDepth) element.refuse("elements are nested too deeply");
    for (const auto child : node.children()) {
      if (child.type() == pugi::node_element) element.children.push_back(build(child, depth + 1));
    }
    return element;
  }

 private:
  static constexpr int maxDepth = 64;  // Everything that walks a scene recurses.

  const std::string& _fileName;
  std::vector<std::ptrdiff_t> _lineEnds;
};

SceneElement SceneElement::parse(std::string_view xml, const std::string& fileName) {
  const SceneElementBuilder builder(xml, fileName);
  pugi::xml_document document;
  const auto result =
      document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) throw DataError(builder.originOf(result.offset) + ": " + result.description());
  return builder.build(document.document_element(), 0);
}

// Leaves `value` untouched when the attribute is missing, so callers can set a default beforehand.
bool SceneElement::take(std::string_view name, std::string& value) {
  const auto found = _attributes.find(name);
  if (found == _attributes.end()) return false;
  value = std::move(_attributes.extract(found).mapped());
  return true;
}

bool SceneElement::take(std::string_view name, double& value) {
  std::string text;
  if (!take(name, text)) return false;
  const auto number = exactNumber(text);
  // `refuse` throws, so `value` is set only from a finite number.
  if (!number || !std::isfinite(*number)) {
    refuse(fmt::format("{} must be a number, not {}", name, inQuotes(text)));
  }
  value = *number;
  return true;
}

bool SceneElement::take(std::string_view name, bool& value) {
  std::string text;
  if (!take(name, text)) return false;
  if (text != "true" && text != "false") {
    refuse(fmt::format("{} must be true or false, not {}", name, inQuotes(text)));
  }
  value = text == "true";
  return true;
}

bool SceneElement::take(std::string_view name, Color& value) {
  std::string text;
  if (!take(name, text)) return false;
  const char* end = text.data() + text.size();
  // The parse must reach the end of the text: "#5cc3fg" has the right length but stops at the g
  // and is refused.
  if (text.size() != 7 || text[0] != '#' ||
      std::from_chars(text.data() + 1, end, value, 16).ptr != end) {
    refuse(fmt::format("{} must be a colour such as #5cc3ff, not {}", name, inQuotes(text)));
  }
  return true;
}

bool SceneElement::take(std::string_view name, std::vector<Point>& value) {
  std::string text;
  if (!take(name, text)) return false;
  for (const std::string_view pair : splitList(text)) {
    // For "40 0" the split is at 2. Without a space it is at the pair's end, since `substr` would
    // throw on `npos`; the second number is then read from an empty text.
    const auto space = std::min(pair.find(' '), pair.size());
    const auto x = exactNumber(pair.substr(0, space));
    const auto y = exactNumber(pair.substr(space));
    if (!x || !y) refuse(fmt::format("{} must be like \"0 0, 40 0, 20 30\"", name));
    value.push_back({*x, *y});
  }
  return true;
}

std::string SceneElement::require(std::string_view name) {
  std::string value;
  if (!take(name, value)) refuse(fmt::format("<{}> needs a {}", tag, name));
  return value;
}

PropertyTexts SceneElement::takeRest() {
  // Leaves the element without attributes, so a later `finish` passes.
  return std::exchange(_attributes, {});
}

void SceneElement::finish() const {
  if (_attributes.empty()) return;
  refuse(fmt::format("<{}> has no property {}", tag, inQuotes(_attributes.begin()->first)));
}

void SceneElement::refuse(const std::string& complaint) const {
  throw DataError(origin + ": " + complaint);
}

}  // namespace engine
