/*
 * Copies a scene's tree node by node into a new document, putting a fragment's children where an
 * include stood and filling in each ${name}. An Expansion pairs one open file with its parameter
 * values, and each include makes an inner one that points back to its includer. Slots, the check
 * for circular includes and the message for a missing value all follow that link. The inner one
 * needs all its values before its first child is copied.
 */
#include "pack/Scenes.h"

#include <map>
#include <string_view>

#include <fmt/core.h>

#include "pack/XmlFile.h"

namespace pack {
namespace {

// One file being copied into the scene: the scene's own, or a fragment for one <include>.
class Expansion {
 public:
  Expansion(const fs::path& content, const XmlFile& file) : _content(content), _file(file) {}

  void copy(pugi::xml_node source, pugi::xml_node parent) const {
    if (source.type() != pugi::node_element) {
      // CDATA becomes plain text here too. Values are escaped when the scene is printed, so a
      // parameter cannot add elements.
      parent.append_child(pugi::node_pcdata).set_value(substitute(source, source.value()).c_str());
    } else if (isNamed(source, "include")) {
      include(source, parent);
    } else if (isNamed(source, "slot")) {
      if (_includer == nullptr) _file.fail(source, "<slot> belongs in a fragment");
      _file.allowAttributes(source, {});
      // The children of the include belong to the includer, so it copies them: their ${name}s take
      // its values and their origins name its file. A slot among them reaches one level further
      // out.
      _includer->copyChildren(_include, parent);
    } else {
      copyElement(source, parent);
    }
  }

 private:
  void copyElement(pugi::xml_node source, pugi::xml_node parent) const {
    if (source.attribute("origin")) _file.fail(source, "\"origin\" is written by the build");
    auto element = parent.append_child(source.name());
    for (const auto attribute : source.attributes()) {
      element.append_attribute(attribute.name()) = substitute(source, attribute.value()).c_str();
    }
    element.append_attribute("origin") = _file.origin(source).c_str();
    copyChildren(source, element);
  }

  void copyChildren(pugi::xml_node source, pugi::xml_node parent) const {
    for (const auto child : source.children()) copy(child, parent);
  }

  void include(pugi::xml_node element, pugi::xml_node parent) const {
    const XmlFile fragment(_content, fragmentName(element), "fragment");
    Expansion inner(_content, fragment);
    inner._includer = this;
    inner._include = element;

    for (const auto argument : element.attributes()) {
      const std::string name = argument.name();
      if (name == "file") continue;
      // A parameter is known if the fragment's root has a fallback for it or its text mentions
      // ${name} anywhere.
      if (!fragment.root().attribute(argument.name()) &&
          fragment.text().find("${" + name + "}") == std::string::npos) {
        _file.fail(element, fmt::format("{} has no parameter \"{}\"", fragment.name(), name));
      }
      inner._values[name] = substitute(element, argument.value());
    }
    // Runs after the arguments, which win. A fallback may use arguments and earlier fallbacks:
    // with a="1" b="${a}0" on the root, b is 10, or 20 if the include passes a="2".
    for (const auto fallback : fragment.root().attributes()) {
      if (inner._values.contains(fallback.name())) continue;
      inner._values.emplace(fallback.name(), inner.substitute(fragment.root(), fallback.value()));
    }
    const auto isSlot = [](pugi::xml_node node) { return isNamed(node, "slot"); };
    // Only a slot copies these children, so without one they would vanish silently.
    if (element.first_child() && !fragment.root().find_node(isSlot)) {
      _file.fail(element, fmt::format("{} has no <slot> for these children", fragment.name()));
    }
    inner.copyChildren(fragment.root(), parent);
  }

  std::string fragmentName(pugi::xml_node element) const {
    // Normalised so that a path leading out of the folder starts with ".." and two spellings of
    // one file compare equal below: "menu/../a.xml" becomes "a.xml".
    const fs::path path =
        fs::path(substitute(element, _file.required(element, "file"))).lexically_normal();
    std::string name = path.generic_string();
    if (path.is_absolute() || name.starts_with("..") || !fs::is_regular_file(_content / path)) {
      _file.fail(element, fmt::format("no fragment \"{}\" in the content folder", name));
    }
    // Only files still open in this chain count, so using a fragment twice side by side is fine.
    for (const Expansion* open = this; open != nullptr; open = open->_includer) {
      if (open->_file.name() == name) _file.fail(element, name + " includes itself");
    }
    return name;
  }

  // Replaces each ${name} in `text`, which belongs to `node`.
  std::string substitute(pugi::xml_node node, std::string_view text) const {
    constexpr std::string_view kOpening = "${";
    std::string result;
    // One pass, left to right. A value that was put in is not searched again, as it was filled in
    // when it was stored.
    for (auto start = text.find(kOpening); start != text.npos; start = text.find(kOpening)) {
      result += text.substr(0, start);
      text.remove_prefix(start + kOpening.size());
      const auto end = text.find('}');
      if (end == text.npos) _file.fail(node, "\"${\" is not closed");
      result += valueOf(node, std::string(text.substr(0, end)));
      text.remove_prefix(end + 1);
    }
    return result += text;
  }

  const std::string& valueOf(pugi::xml_node node, const std::string& name) const {
    const auto found = _values.find(name);
    if (found != _values.end()) return found->second;
    std::string problem = fmt::format("parameter \"{}\" has no value", name);
    if (_includer != nullptr) problem += " in the include at " + _includer->_file.origin(_include);
    _file.fail(node, problem);
  }

  const fs::path& _content;
  const XmlFile& _file;
  std::map<std::string, std::string> _values;
  // For a fragment, the <include> that it stands for, and where that is.
  const Expansion* _includer = nullptr;
  pugi::xml_node _include;
};

}  // namespace

std::string expandScene(const fs::path& content, const std::string& name) {
  const XmlFile file(content, name, "scene");
  pugi::xml_document scene;
  Expansion(content, file).copy(file.root(), scene);
  return toText(scene, pugi::format_indent);
}

}  // namespace pack
