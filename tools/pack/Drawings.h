// The drawings that one pack can use, by id, and the work of making an SVG stand alone by bringing
// in all it refers to.
//
// What is brought in is renamed on the way, so a picture's own ids and a file's own style classes
// never disturb another file's drawings. The object is read-only once made.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "pack/XmlFile.h"

namespace pack {

class Drawings {
 public:
  /// Indexes the <defs> of the SVG files `names` of the folder `content`.
  Drawings(const fs::path& content, const std::vector<std::string>& names);

  bool contains(const std::string& id) const { return _byId.contains(id); }

  /// The picture as a document that needs no other.
  std::string complete(const XmlFile& picture) const;

  /// A <defs> element with the drawings `ids`, which must exist, and all that they need.
  std::string definitions(const std::vector<std::string>& ids) const;

  /// An element that shows a drawing of `definitions`, with `color` as its currentColor unless
  /// empty.
  static std::string use(const std::string& id, const std::string& color);

 private:
  class Importer;
  struct Definition {
    const XmlFile* file;
    pugi::xml_node element;
  };

  std::vector<std::unique_ptr<XmlFile>> _files;
  std::map<std::string, Definition> _byId;
  /// For each style class, the files whose style sheets have it.
  std::map<std::string, std::vector<const XmlFile*>> _byClass;
};

}  // namespace pack
