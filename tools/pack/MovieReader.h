// Reads .movie files, checking every name in them and copying in the shared symbols they use.
// The reader is read-only once made.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "pack/Drawings.h"
#include "pack/Movie.h"
#include "pack/XmlFile.h"

namespace pack {

class MovieReader {
 public:
  /// `shared` names the files of the folder `content` whose symbols any movie may use.
  MovieReader(fs::path content, const std::vector<std::string>& shared);

  Movie read(const std::string& name, const Drawings& drawings) const;

 private:
  class Reading;
  struct Definition {
    const XmlFile* file;
    pugi::xml_node element;
  };
  using Index = std::map<std::string, Definition>;

  static void addSymbols(const XmlFile& file, Index& index);

  fs::path _content;
  std::vector<std::unique_ptr<XmlFile>> _files;
  Index _shared;
};

}  // namespace pack
