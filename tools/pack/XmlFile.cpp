/*
 * Loads an XML file, notes where its lines start, and rejects it at once if it is malformed, has
 * the wrong root or repeats an attribute. The checking methods then either return normally or
 * throw through fail, which turns a node's offset in the text into a name and line. Callers can
 * therefore use a result without testing for errors.
 */
#include "pack/XmlFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>
#include <utility>

#include <fmt/core.h>

#include "pack/ContentError.h"

namespace pack {
namespace {

void collectElements(pugi::xml_node node, std::vector<pugi::xml_node>& elements) {
  if (node.type() != pugi::node_element) return;
  elements.push_back(node);
  for (const auto child : node.children()) collectElements(child, elements);
}

}  // namespace

// The order of the members matters: _text is read through _name, because the parameter has been
// moved from by then.
XmlFile::XmlFile(const fs::path& folder, std::string name, std::string_view rootName)
    : _name(std::move(name)), _text(readFile(folder / _name)), _lineStarts{0} {
  for (auto at = _text.find('\n'); at != std::string::npos; at = _text.find('\n', at + 1)) {
    _lineStarts.push_back(static_cast<std::ptrdiff_t>(at) + 1);
  }
  // In a picture's text, the space between two spans is drawn.
  const unsigned options = pugi::parse_default | (rootName == "svg" ? pugi::parse_ws_pcdata : 0);
  // The parser works on its own copy of the buffer, so _text stays as it was read and offsets
  // still fit it.
  const auto parsed = _document.load_buffer(_text.data(), _text.size(), options);
  // There may be no node to blame yet, so the parser's offset gives the line. Past this point
  // root() is a real element.
  if (!parsed) throw ContentError(originAt(parsed.offset), parsed.description());
  if (!isNamed(root(), rootName)) {
    fail(root(), fmt::format("expected <{}>, not <{}>", rootName, root().name()));
  }
  // The parser lets a repeated attribute through, and one of the two would be lost.
  for (const auto element : elementsOf(root())) {
    for (const auto attribute : element.attributes()) {
      // Looking up a name finds the first attribute that has it. For x="1" x="2" the second one
      // therefore differs from what is found.
      if (element.attribute(attribute.name()) != attribute) {
        fail(element, fmt::format("attribute \"{}\" is given twice", attribute.name()));
      }
    }
  }
}

std::string XmlFile::originAt(std::ptrdiff_t offset) const {
  const auto line = std::ranges::upper_bound(_lineStarts, offset) - _lineStarts.begin();
  return fmt::format("{}:{}", _name, line);
}

std::string XmlFile::origin(pugi::xml_node node) const {
  // The node must come from this file, since its offset means nothing against another file's line
  // starts.
  return originAt(node.offset_debug());
}

void XmlFile::fail(pugi::xml_node node, const std::string& problem) const {
  throw ContentError(origin(node), problem);
}

void XmlFile::allowAttributes(pugi::xml_node element,
                              const std::vector<std::string_view>& names) const {
  for (const auto attribute : element.attributes()) {
    if (std::ranges::find(names, attribute.name()) == names.end()) {
      fail(element, fmt::format("<{}> has no attribute \"{}\"", element.name(), attribute.name()));
    }
  }
}

void XmlFile::allowChildren(pugi::xml_node element,
                            std::initializer_list<std::string_view> names) const {
  for (const auto child : element.children()) {
    // The parse options drop comments, so what is left is text. In an svg file that includes the
    // white space between elements.
    if (child.type() != pugi::node_element) {
      fail(child, fmt::format("<{}> cannot hold text", element.name()));
    }
    if (std::ranges::find(names, child.name()) == names.end()) {
      fail(child, fmt::format("<{}> cannot hold <{}>", element.name(), child.name()));
    }
  }
}

std::string XmlFile::required(pugi::xml_node element, const char* attribute) const {
  std::string value = element.attribute(attribute).value();
  // A missing attribute reads as an empty string, so missing and empty fail alike.
  if (value.empty()) fail(element, fmt::format("<{}> needs \"{}\"", element.name(), attribute));
  return value;
}

std::optional<double> XmlFile::number(pugi::xml_node element, const char* attribute) const {
  if (!element.attribute(attribute)) return std::nullopt;
  const std::string_view text = element.attribute(attribute).value();
  double value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  // The whole text must be used up, so "12px" and "" fail. The parser accepts "inf" and "nan",
  // hence the last test.
  if (error != std::errc() || end != text.end() || !std::isfinite(value)) {
    fail(element, fmt::format("{}=\"{}\" is not a number", attribute, text));
  }
  return value;
}

std::optional<int> XmlFile::wholeNumber(pugi::xml_node element, const char* attribute,
                                        int least) const {
  const auto value = number(element, attribute);
  if (!value) return std::nullopt;
  // The range is checked before the cast, which is undefined for a double that does not fit an
  // int. "1e3" passes as 1000 and "2.5" fails.
  if (*value != std::floor(*value) || *value < least || *value > std::numeric_limits<int>::max()) {
    fail(element, fmt::format("\"{}\" must be a whole number, {} or more", attribute, least));
  }
  return static_cast<int>(*value);
}

std::vector<pugi::xml_node> elementsOf(pugi::xml_node top) {
  std::vector<pugi::xml_node> elements;
  collectElements(top, elements);
  return elements;
}

std::string toText(pugi::xml_node node, unsigned format) {
  std::ostringstream text;
  node.print(text, "  ", format);
  return std::move(text).str();
}

}  // namespace pack
