/*
 * Indexes the drawings and style classes of a pack's shared SVG files, then builds SVG text that
 * carries along all it refers to. An Importer does this for one output: it rewrites the references
 * in a copied element, queues each drawing they name, and copies queued drawings into one <defs>,
 * whose own references can queue more. Names from shared files get a prefix on the way, while a
 * picture keeps its own.
 */
#include "pack/Drawings.h"

#include <algorithm>
#include <array>
#include <deque>
#include <set>
#include <sstream>
#include <string_view>

#include <fmt/core.h>

#include "pack/SvgText.h"

namespace pack {
namespace {

// Settings that a file of drawings makes once, on its <svg> element, and that go with each drawing.
constexpr std::array kFileWideAttributes{"stroke-linejoin", "stroke-linecap", "font-family",
                                         "font-weight", "text-anchor"};

// Definitions, references and `use` must all take the name from here, or an href would point at
// nothing.
std::string importedId(const std::string& id) {
  return "drawing--" + id;
}

std::string styleSheetOf(const XmlFile& file) {
  std::string css;
  for (const auto element : elementsOf(file.root())) {
    if (!isNamed(element, "style")) continue;
    for (const auto text : element.children()) css += text.value();
  }
  return css;
}

// Uses renameClasses as a parser: the callback notes each name and hands it back unchanged, and
// the resulting text is dropped.
std::set<std::string> classesOf(const XmlFile& file) {
  std::set<std::string> classes;
  renameClasses(styleSheetOf(file),
                [&](const std::string& name) { return *classes.insert(name).first; });
  return classes;
}

[[noreturn]] void failDuplicate(const XmlFile& file, pugi::xml_node element,
                                const std::string& firstOrigin) {
  file.fail(element, fmt::format("id \"{}\" is already used at {}", element.attribute("id").value(),
                                 firstOrigin));
}

}  // namespace

// Fills one <defs> element. References are followed as they are met, each drawing and each style
// sheet once.
class Drawings::Importer {
 public:
  // One Importer serves one output document. Call adoptPicture or require first, then finish,
  // which does the copying.
  Importer(const Drawings& drawings, pugi::xml_node defs) : _drawings(drawings), _defs(defs) {}

  // Makes the references in `copy`, a copy of the picture's root, point at what is brought in.
  void adoptPicture(const XmlFile& picture, pugi::xml_node copy) {
    // The picture's ids and classes must all be known before adopt runs, because a reference can
    // come before the element it names, and resolveId would otherwise look for it among the shared
    // drawings.
    _picture = &picture;
    _pictureClasses = classesOf(picture);
    for (const auto element : elementsOf(picture.root())) {
      if (!element.attribute("id")) continue;
      const auto [first, isNew] = _pictureIds.emplace(element.attribute("id").value(), element);
      if (!isNew) failDuplicate(picture, element, picture.origin(first->second));
    }
    adopt(picture, picture.root(), copy);
  }

  // The set lets each id into the queue once, so drawings that refer to each other in a circle
  // still come to an end. An unknown id makes `at` throw, hence the check in resolveId.
  void require(const std::string& id) {
    if (_required.insert(id).second) _waiting.push_back(&_drawings._byId.at(id));
  }

  void finish() {
    for (; !_waiting.empty(); _waiting.pop_front()) {
      // A copy of the definition, not a reference into the queue. The entry is popped only after
      // adopt, which can add further drawings at the back.
      const auto [file, element] = *_waiting.front();
      auto copy = _defs.append_copy(element);
      for (const char* name : kFileWideAttributes) {
        const auto setting = file->root().attribute(name);
        // Away from its <svg>, a drawing no longer inherits these settings. One that it makes
        // itself wins.
        if (setting && !copy.attribute(name)) copy.append_copy(setting);
      }
      adopt(*file, element, copy);
    }
  }

 private:
  // Lines are known only for the original, so it is walked in step with its copy.
  void adopt(const XmlFile& file, pugi::xml_node original, pugi::xml_node copy) {
    const auto originals = elementsOf(original);
    const auto copies = elementsOf(copy);
    // In `complete` the copy already has the new <defs> as its last child. Counting the originals
    // leaves that out, and the pairs before it still match.
    for (std::size_t i = 0; i < originals.size(); ++i) {
      const auto link = [&](const std::string& id) { return resolveId(file, originals[i], id); };
      if (isNamed(copies[i], "style")) {
        // A shared file's rules arrive through resolveClass, renamed.
        for (auto text : copies[i].children()) {
          text.set_value(&file == _picture ? renameUrls(text.value(), link).c_str() : "");
        }
      }
      for (auto attribute : copies[i].attributes()) {
        // Renamed before `name` is read, so that both spellings reach the href branch.
        if (attribute.name() == std::string_view("xlink:href")) attribute.set_name("href");
        const std::string_view name = attribute.name();
        const std::string value = attribute.value();
        if (name == "id") {
          // An id "leaf" of a shared file becomes "drawing--leaf", and an href "#leaf" to it
          // becomes "#drawing--leaf".
          if (&file != _picture) attribute = importedId(value).c_str();
        } else if (name == "href") {
          if (!value.starts_with('#')) file.fail(originals[i], "href must be \"#\" and an id");
          attribute = ("#" + link(value.substr(1))).c_str();
        } else if (name == "class") {
          attribute = resolveClasses(file, value).c_str();
        } else {
          // Any other attribute can name a drawing too, as fill="url(#glow)" does.
          attribute = renameUrls(value, link).c_str();
        }
      }
    }
  }

  std::string resolveId(const XmlFile& file, pugi::xml_node user, const std::string& id) {
    // The picture's own id wins, but only for references made in the picture. A shared drawing
    // that names the same id still gets the shared one.
    if (&file == _picture && _pictureIds.contains(id)) return id;
    if (!_drawings.contains(id)) file.fail(user, fmt::format("unknown id \"{}\"", id));
    require(id);
    return importedId(id);
  }

  std::string resolveClasses(const XmlFile& file, const std::string& names) {
    std::istringstream words(names);
    std::string resolved;
    for (std::string name; words >> name;) resolved += resolveClass(file, name) + ' ';
    return resolved;
  }

  // A class means what the file itself says, or else what the first shared file to have it says.
  std::string resolveClass(const XmlFile& file, const std::string& name) {
    if (&file == _picture && _pictureClasses.contains(name)) return name;
    const auto found = _drawings._byClass.find(name);
    // A class that no style sheet has is left as it is.
    if (found == _drawings._byClass.end()) return name;
    const auto& owners = found->second;
    const XmlFile& owner = std::ranges::count(owners, &file) > 0 ? file : *owners.front();

    // The size is taken before the insertion, so sheets are numbered 0, 1 and so on by first use.
    // A class "leaf" of the first becomes "sheet0--leaf", which keeps it apart from a "leaf" in
    // another file.
    const auto [sheet, isNew] = _sheetNumbers.emplace(&owner, _sheetNumbers.size());
    const auto scoped = [number = sheet->second](const std::string& className) {
      return fmt::format("sheet{}--{}", number, className);
    };
    if (isNew) {
      const auto link = [&](const std::string& id) { return resolveId(owner, owner.root(), id); };
      // The whole sheet comes in at the first use of one of its classes. Its urls can queue more
      // drawings, and an unknown id among them is reported at the owner's root.
      _defs.append_child("style").text() =
          renameUrls(renameClasses(styleSheetOf(owner), scoped), link).c_str();
    }
    return scoped(name);
  }

  const Drawings& _drawings;
  pugi::xml_node _defs;
  // Stays null for `definitions`, so that everything there counts as shared and is renamed.
  const XmlFile* _picture = nullptr;
  std::map<std::string, pugi::xml_node> _pictureIds;
  std::set<std::string> _pictureClasses;
  std::set<std::string> _required;
  std::deque<const Definition*> _waiting;
  std::map<const XmlFile*, std::size_t> _sheetNumbers;
};

// The order of `names` matters: it decides which file's style a class takes when the user's own
// file lacks it. Ids must be unique across all the files, and those outside a top-level <defs>
// cannot be imported. Each file sits behind a pointer, so the addresses kept in both indexes hold
// while _files grows.
Drawings::Drawings(const fs::path& content, const std::vector<std::string>& names) {
  for (const auto& name : names) {
    const XmlFile& file = *_files.emplace_back(std::make_unique<XmlFile>(content, name, "svg"));
    for (const auto& className : classesOf(file)) _byClass[className].push_back(&file);
    for (const auto defs : file.root().children("defs")) {
      for (const auto element : elementsOf(defs)) {
        if (!element.attribute("id")) continue;
        const auto [first, isNew] =
            _byId.emplace(element.attribute("id").value(), Definition{&file, element});
        if (!isNew) failDuplicate(file, element, first->second.file->origin(first->second.element));
      }
    }
  }
}

std::string Drawings::complete(const XmlFile& picture) const {
  pugi::xml_document document;
  auto svg = document.append_copy(picture.root());
  Importer importer(*this, svg.append_child("defs"));
  importer.adoptPicture(picture, svg);
  importer.finish();
  return toText(svg);
}

std::string Drawings::definitions(const std::vector<std::string>& ids) const {
  pugi::xml_document document;
  Importer importer(*this, document.append_child("defs"));
  for (const auto& id : ids) importer.require(id);
  importer.finish();
  return toText(document);
}

std::string Drawings::use(const std::string& id, const std::string& color) {
  pugi::xml_document document;
  auto use = document.append_child("use");
  use.append_attribute("href") = ("#" + importedId(id)).c_str();
  if (!color.empty()) use.append_attribute("color") = color.c_str();
  return toText(use);
}

}  // namespace pack
