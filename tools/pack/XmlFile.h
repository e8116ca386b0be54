// A parsed source file that can say on which line each of its nodes stands. It is read-only once
// made, so threads may share it. Nodes are valid for as long as the file is.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "pack/Files.h"

namespace pack {

class XmlFile {
 public:
  /// Reads `folder`/`name`, whose outermost element must be `rootName`. Errors call it `name`.
  XmlFile(const fs::path& folder, std::string name, std::string_view rootName);

  const std::string& name() const { return _name; }
  const std::string& text() const { return _text; }
  pugi::xml_node root() const { return _document.document_element(); }

  /// "menu/MenuScene.scene:41"
  std::string origin(pugi::xml_node node) const;
  [[noreturn]] void fail(pugi::xml_node node, const std::string& problem) const;

  /// Each of these fails unless the element is as described.
  void allowAttributes(pugi::xml_node element, const std::vector<std::string_view>& names) const;
  void allowChildren(pugi::xml_node element, std::initializer_list<std::string_view> names) const;
  std::string required(pugi::xml_node element, const char* attribute) const;
  std::optional<double> number(pugi::xml_node element, const char* attribute) const;
  std::optional<int> wholeNumber(pugi::xml_node element, const char* attribute, int least) const;

 private:
  std::string originAt(std::ptrdiff_t offset) const;

  std::string _name;
  std::string _text;
  std::vector<std::ptrdiff_t> _lineStarts;
  pugi::xml_document _document;
};

/// `top` and every element below it, in the order they are written.
std::vector<pugi::xml_node> elementsOf(pugi::xml_node top);

inline bool isNamed(pugi::xml_node node, std::string_view name) {
  return node.name() == name;
}

std::string toText(pugi::xml_node node, unsigned format = pugi::format_raw);

}  // namespace pack
